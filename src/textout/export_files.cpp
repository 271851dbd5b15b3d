#include "textout/export_files.h"

#include <algorithm>
#include <unordered_set>
#include <variant>

#include "files/cp932.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kNoConnectionNet = u"NC";
constexpr std::u16string_view kLineBreaks = u"\r\n";

// The character at `offset` of `text`, a surrogate pair whole.
std::u16string CharacterAt(std::u16string_view text, size_t offset, char32_t character) {
    const size_t length = character >= 0x10000 && offset + 1 < text.size() ? 2 : 1;
    return std::u16string(text.substr(offset, length));
}

std::u16string UnencodableProblem(std::u16string_view text, const Cp932Unencodable& bad) {
    return u"の文字「" + CharacterAt(text, bad.offset, bad.character) + u"」（" +
           CodePointText(bad.character) + u"）はファイルに保存できません。";
}

// What keeps `name` out of the files, as the end of a sentence that starts with the name; empty
// when it is fine. `forbidden` are the separators the name must not contain.
std::u16string NameProblem(std::u16string_view name, std::u16string_view forbidden) {
    const size_t separator = name.find_first_of(forbidden);
    if (separator != std::u16string_view::npos) {
        if (kLineBreaks.find(name[separator]) != std::u16string_view::npos) {
            return u"に改行が含まれています。";
        }
        return u"に「" + std::u16string(1, name[separator]) + u"」が含まれています。";
    }
    // Code page 932 holds every ASCII character; most names are ASCII and skip the converter.
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; })) {
        return {};
    }
    const auto encoded = EncodeCp932(name);
    if (const auto* bad = std::get_if<Cp932Unencodable>(&encoded)) {
        return UnencodableProblem(name, *bad);
    }
    return {};
}

// `label` is built only when the name fails, so the check stays cheap for large documents.
template <typename Label>
std::optional<FileError> CheckName(const Label& label, const std::u16string& name,
                                   std::u16string_view forbidden) {
    const std::u16string problem = NameProblem(name, forbidden);
    if (problem.empty()) {
        return std::nullopt;
    }
    return FileError{
        FileErrorKind::NameNotStorable, {}, 0, label() + u"「" + name + u"」" + problem, name};
}

}  // namespace

std::optional<FileError> FindUnexportableName(const Document& document) {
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
        if (auto error =
                CheckName([] { return std::u16string(u"ネット名"); }, net.Name, u",[]\r\n")) {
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
                if (auto error = CheckName([] { return std::u16string(u"部品名"); }, chip.Name,
                                           u"-,[]\r\n")) {
                    return error;
                }
                chipChecked = true;
            }
            const auto pinLabel = [&] { return u"部品「" + chip.Name + u"」のピン名"; };
            if (auto error = CheckName(pinLabel, pin.Name, u",[]\r\n")) {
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

}  // namespace kavrel
