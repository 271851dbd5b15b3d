#include "textout/export_files.h"

#include <algorithm>
#include <unordered_set>
#include <variant>

#include "files/cp932.h"
#include "files/name_check.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"

namespace kavrel {

namespace {

// The netlist's reader drops blanks at either end of a pin reference and of its parts.
std::optional<FileError> CheckNoEndBlanks(std::u16string label, const std::u16string& name) {
    if (name.empty() || (name.front() != u' ' && name.back() != u' ')) {
        return std::nullopt;
    }
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     label + u"「" + QuotedInMessage(name) +
                         u"」の前後に空白があります（ネットリストを読み込むときに除かれます）。",
                     name};
}

}  // namespace

std::optional<FileError> FindUnexportableName(const Document& document) {
    std::unordered_set<std::u16string_view> namedByPins;
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            namedByPins.insert(pin.NetName);
        }
    }
    // The nets that get a record: every net with pins, but "NC". The import trims their names
    // and merges blocks of the same name, so two names that read back the same are refused.
    std::unordered_set<std::u16string_view> writtenNets;
    ReadBackNames netNames;
    for (const Net& net : document.Nets) {
        if (net.Name == kNoConnectionNet || !namedByPins.contains(net.Name)) {
            continue;
        }
        writtenNets.insert(net.Name);
        if (auto error = CheckName([] { return u"ネット名"; }, net.Name, net.Name, u",[]\r\n")) {
            return error;
        }
        if (const std::u16string* twin = netNames.Add(TrimBlanks(net.Name), net.Name)) {
            return MergedNamesError(u"ネット名", *twin, net.Name);
        }
    }
    ReadBackNames chipNames;
    for (const Chip& chip : document.Chips) {
        bool chipChecked = false;
        for (const ChipPin& pin : chip.Pins) {
            const bool inNcpFile = pin.NetName.empty() || pin.NetName == kNoConnectionNet;
            if (!inNcpFile && !writtenNets.contains(pin.NetName)) {
                continue;  // its net does not exist: the pin is in neither file
            }
            if (!chipChecked) {
                // A "-" would move the split of the pin reference, "[" or "]" the record's.
                if (auto error =
                        CheckName([] { return u"部品名"; }, chip.Name, chip.Name, u"-,[]\r\n")) {
                    return error;
                }
                if (auto error = CheckNoEndBlanks(u"部品名", chip.Name)) {
                    return error;
                }
                // The import makes one chip of all pins whose chip names read back the same.
                if (const std::u16string* twin = chipNames.Add(chip.Name, chip.Name)) {
                    return MergedNamesError(u"部品名", *twin, chip.Name);
                }
                chipChecked = true;
            }
            const auto pinLabel = [&] {
                return u"部品「" + QuotedInMessage(chip.Name) + u"」のピン名";
            };
            if (auto error = CheckName(pinLabel, pin.Name, pin.Name, u",[]\r\n")) {
                return error;
            }
            if (auto error = CheckNoEndBlanks(pinLabel(), pin.Name)) {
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
                         u"「" + QuotedInMessage(piece) + u"」" + UnencodableProblem(content, *bad),
                         piece};
    }
    if (auto error = CheckNotReadAsUtf8(std::get<std::string>(encoded), content, u"[],\r\n")) {
        return *error;
    }
    return std::get<std::string>(std::move(encoded));
}

}  // namespace kavrel
