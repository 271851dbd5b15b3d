#include "textout/export_files.h"

#include <algorithm>
#include <unordered_set>
#include <variant>

#include "files/atomic_file.h"
#include "files/cp932.h"
#include "files/name_check.h"
#include "files/system_reason.h"
#include "textout/ncp_text.h"

namespace kavrel {

namespace {

struct PreparedFile {
    std::filesystem::path path;
    std::string bytes;
};

// The NC pin file to write beside the netlist file, none when no pin belongs in it, or the
// reason it cannot be written.
FileResult<std::optional<PreparedFile>> PrepareNcpFile(const Document& document, NetlistForm form,
                                                       const std::filesystem::path& netPath) {
    const std::optional<std::u16string> text = BuildNcpText(document, form);
    if (!text) {
        return std::optional<PreparedFile>();  // no pin is unconnected or on "NC"
    }
    PreparedFile file{NcpFileName(netPath), {}};
    if (file.path == netPath) {
        // A netlist saved with the extension .NCP: its NC pin file would replace it.
        return FileError{FileErrorKind::WriteFailed,
                         PathText(file.path),
                         0,
                         u"NCピンファイルがネットリストと同じ名前になります。"
                         u"拡張子が「.NCP」でない名前で保存してください。",
                         {}};
    }
    FileResult<std::string> bytes = EncodeExportFile(*text);
    if (!bytes.ok()) {
        bytes.error().path = PathText(file.path);
        return bytes.error();
    }
    file.bytes = std::move(bytes.value());
    return std::optional<PreparedFile>(std::move(file));
}

}  // namespace

std::optional<FileError> FindUnexportableName(const Document& document) {
    Cp932Encoder encoder;
    std::unordered_set<std::u16string_view> namedByPins;
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            namedByPins.insert(pin.NetName);
        }
    }
    // The nets that get a record: every net with pins, but "NC".
    std::unordered_set<std::u16string_view> writtenNets;
    for (const Net& net : document.Nets) {
        if (net.Name == kNoConnectionNet || !namedByPins.contains(net.Name)) {
            continue;
        }
        writtenNets.insert(net.Name);
        if (auto error = CheckName([] { return u"ネット名"; }, net.Name, net.Name, NameKind::Net,
                                   NameUse::NetlistFile, encoder)) {
            return error;
        }
    }
    for (const Chip& chip : document.Chips) {
        bool chipChecked = false;
        for (const ChipPin& pin : chip.Pins) {
            const bool inNcpFile = pin.NetName.empty() || pin.NetName == kNoConnectionNet;
            if (!inNcpFile && !writtenNets.contains(pin.NetName)) {
                continue;  // its net does not exist: the pin is in neither file
            }
            if (!chipChecked) {
                // A "-" would move the split of the pin reference, "[" or "]" the record's.
                if (auto error = CheckName([] { return u"部品名"; }, chip.Name, chip.Name,
                                           NameKind::Chip, NameUse::NetlistFile, encoder)) {
                    return error;
                }
                chipChecked = true;
            }
            const auto pinLabel = [&] { return u"部品「" + chip.Name + u"」のピン名"; };
            if (auto error = CheckName(pinLabel, pin.Name, pin.Name, NameKind::Pin,
                                       NameUse::NetlistFile, encoder)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

FileResult<std::string> EncodeExportFile(std::u16string_view text) {
    std::u16string content(text);
    content += u"\r\n";
    auto encoded = EncodeCp932(content);
    if (const auto* bad = std::get_if<Cp932Unencodable>(&encoded)) {
        constexpr std::u16string_view kSeparators = u"[],\r\n";
        const size_t before = content.find_last_of(kSeparators, bad->offset);
        const size_t start = before == std::u16string::npos ? 0 : before + 1;
        const size_t end =
            std::min(content.find_first_of(kSeparators, bad->offset), content.size());
        const std::u16string piece = content.substr(start, end - start);
        return FileError{FileErrorKind::NameNotStorable,
                         {},
                         0,
                         u"「" + piece + u"」" + UnencodableProblem(content, *bad),
                         piece};
    }
    return std::get<std::string>(std::move(encoded));
}

std::optional<FileError> WriteNetlistFiles(const Document& document,
                                           std::u16string_view netlistText, NetlistForm form,
                                           const std::filesystem::path& netPath,
                                           FileSystemCalls& calls) {
    const auto withPath = [&](FileError error) {
        error.path = PathText(netPath);
        return error;
    };
    if (std::optional<FileError> error = FindUnexportableName(document)) {
        return withPath(std::move(*error));
    }
    FileResult<std::string> netBytes = EncodeExportFile(netlistText);
    if (!netBytes.ok()) {
        return withPath(std::move(netBytes.error()));
    }
    FileResult<std::optional<PreparedFile>> ncpFile = PrepareNcpFile(document, form, netPath);
    if (!ncpFile.ok()) {
        return ncpFile.error();
    }
    if (std::optional<FileError> error = WriteFileAtomically(netPath, netBytes.value(), calls)) {
        return withPath(std::move(*error));
    }
    if (const std::optional<PreparedFile>& ncp = ncpFile.value()) {
        return WriteFileAtomically(ncp->path, ncp->bytes, calls);
    }
    return std::nullopt;
}

std::optional<FileError> WriteNcpFile(const Document& document, NetlistForm form,
                                      const std::filesystem::path& netPath,
                                      FileSystemCalls& calls) {
    FileResult<std::optional<PreparedFile>> ncpFile = PrepareNcpFile(document, form, netPath);
    if (!ncpFile.ok()) {
        return ncpFile.error();
    }
    if (const std::optional<PreparedFile>& ncp = ncpFile.value()) {
        return WriteFileAtomically(ncp->path, ncp->bytes, calls);
    }
    return std::nullopt;
}

}  // namespace kavrel
