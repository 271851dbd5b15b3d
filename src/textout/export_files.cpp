#include "textout/export_files.h"

#include <algorithm>
#include <unordered_set>
#include <variant>
#include <vector>

#include "files/atomic_file.h"
#include "files/cp932.h"
#include "files/name_check.h"
#include "files/name_index.h"
#include "files/system_reason.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"
#include "textout/ncp_text.h"

namespace kavrel {

namespace {

bool HasEndBlanks(const std::u16string& name) {
    return !name.empty() && (name.front() == u' ' || name.back() == u' ');
}

// The netlist's reader drops blanks at either end of a pin reference and of its parts. `label` is
// called only for such a name.
template <typename Label>
std::optional<FileError> CheckNoEndBlanks(const Label& label, const std::u16string& name) {
    if (!HasEndBlanks(name)) {
        return std::nullopt;
    }
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     std::u16string(label()) + u"「" + QuotedInMessage(name) +
                         u"」の前後に空白があります（ネットリストを読み込むときに除かれます）。",
                     name};
}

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
    // Each pin's net by name (the first net of that name).
    NameIndex netOfName(document.Nets.size());
    for (size_t n = 0; n < document.Nets.size(); ++n) {
        netOfName.Insert(document.Nets[n].Name, static_cast<int32_t>(n));
    }
    // One walk over the pins finds the nets that pins name and, for each chip, whether a file
    // lists a pin of it and whether such a pin's name needs more than the quick test. The walk
    // over the chips below then looks at the pins of those chips only: the others' pin names
    // pass every check.
    enum class Listed : uint8_t { No, PlainPins, OtherPins };
    const PlainNameTest plainPinName(NameKind::Pin, NameUse::NetlistFile);
    std::vector<bool> namedByPins(document.Nets.size(), false);
    std::vector<Listed> chipListed(document.Chips.size(), Listed::No);
    for (size_t c = 0; c < document.Chips.size(); ++c) {
        Listed& listed = chipListed[c];
        for (const ChipPin& pin : document.Chips[c].Pins) {
            const int32_t net = netOfName.Find(pin.NetName);
            if (net >= 0) {
                namedByPins[static_cast<size_t>(net)] = true;
            } else if (!pin.NetName.empty() && pin.NetName != kNoConnectionNet) {
                continue;  // its net does not exist: the pin is in neither file
            }
            if (!plainPinName.Passes(pin.Name) || HasEndBlanks(pin.Name)) {
                listed = Listed::OtherPins;
            } else if (listed == Listed::No) {
                listed = Listed::PlainPins;
            }
        }
    }
    // The nets that get a record: every net with pins, but "NC". The import trims their names
    // and merges blocks of the same name, so two names that read back the same are refused.
    ReadBackNames netNames(document.Nets.size());
    for (const Net& net : document.Nets) {
        const auto first = static_cast<size_t>(netOfName.Find(net.Name));
        if (net.Name == kNoConnectionNet || !namedByPins[first]) {
            continue;
        }
        if (TrimBlanks(net.Name).empty()) {
            // Its record would read back without a net name.
            return FileError{
                FileErrorKind::NameNotStorable,
                {},
                0,
                u"空白だけのネット名「" + QuotedInMessage(net.Name) + u"」は保存できません。",
                net.Name};
        }
        if (auto error = CheckName([] { return u"ネット名"; }, net.Name, net.Name, NameKind::Net,
                                   NameUse::NetlistFile, encoder)) {
            return error;
        }
        if (const std::u16string* twin = netNames.Add(TrimBlanks(net.Name), net.Name)) {
            return MergedNamesError(u"ネット名", *twin, net.Name);
        }
    }
    ReadBackNames chipNames(document.Chips.size());
    for (size_t c = 0; c < document.Chips.size(); ++c) {
        if (chipListed[c] == Listed::No) {
            continue;
        }
        const Chip& chip = document.Chips[c];
        // A "-" would move the split of the pin reference, "[" or "]" the record's.
        if (auto error = CheckName([] { return u"部品名"; }, chip.Name, chip.Name, NameKind::Chip,
                                   NameUse::NetlistFile, encoder)) {
            return error;
        }
        if (auto error = CheckNoEndBlanks([] { return u"部品名"; }, chip.Name)) {
            return error;
        }
        // The import makes one chip of all pins whose chip names read back the same.
        if (const std::u16string* twin = chipNames.Add(chip.Name, chip.Name)) {
            return MergedNamesError(u"部品名", *twin, chip.Name);
        }
        if (chipListed[c] == Listed::PlainPins) {
            continue;
        }
        for (const ChipPin& pin : chip.Pins) {
            const bool inNcpFile = pin.NetName.empty() || pin.NetName == kNoConnectionNet;
            if (!inNcpFile && netOfName.Find(pin.NetName) < 0) {
                continue;
            }
            const auto pinLabel = [&] {
                return u"部品「" + QuotedInMessage(chip.Name) + u"」のピン名";
            };
            if (auto error = CheckName(pinLabel, pin.Name, pin.Name, NameKind::Pin,
                                       NameUse::NetlistFile, encoder)) {
                return error;
            }
            if (auto error = CheckNoEndBlanks(pinLabel, pin.Name)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

FileResult<std::string> EncodeExportFile(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + 2);
    if (const std::optional<Cp932Unencodable> bad = Cp932Encoder().Append(text, bytes)) {
        const std::u16string content = std::u16string(text) + u"\r\n";
        constexpr std::u16string_view kSeparators = u"[],\r\n";
        const size_t before = content.find_last_of(kSeparators, bad->offset);
        const size_t start = before == std::u16string::npos ? 0 : before + 1;
        const size_t end =
            std::min(content.find_first_of(kSeparators, bad->offset), content.size());
        const std::u16string piece = content.substr(start, end - start);
        return FileError{FileErrorKind::NameNotStorable,
                         {},
                         0,
                         u"「" + QuotedInMessage(piece) + u"」" + UnencodableProblem(content, *bad),
                         piece};
    }
    bytes += "\r\n";
    if (auto error = CheckNotReadAsUtf8(bytes, text, u"[],\r\n")) {
        return *error;
    }
    return bytes;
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
    // Both files or neither: a new netlist beside an old NC pin file would disagree with it.
    std::vector<FileToWrite> files{{netPath, netBytes.value()}};
    if (const std::optional<PreparedFile>& ncp = ncpFile.value()) {
        files.push_back(FileToWrite{ncp->path, ncp->bytes});
    }
    return WriteFilesAtomically(files, calls);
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
