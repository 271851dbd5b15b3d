/*
 * Writes the PADS-PCB netlist. The *PART* section lists every chip in table order, then the *NET*
 * section gives each written net a *SIGNAL* line followed by its CHIP.PIN items. Each name is
 * checked as it is reached, including the kMaxLineBytes limit per line, and the first failure
 * returns its error instead of any text.
 */
#include "textout/pads_netlist_text.h"

#include <unordered_set>

#include "textout/export_names.h"
#include "textout/wrapped_items.h"
#include "textout/written_nets.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kFormat = u"PADS-PCB形式";
constexpr NameRules kNetRules{u" ", false, true};
// Chip names also forbid ".", the separator in the CHIP.PIN items written below.
constexpr NameRules kChipRules{u" .", false, true};
constexpr NameRules kPinRules{u" ", false, true};
constexpr size_t kSoftLineBytes = 80;
constexpr size_t kMaxLineBytes = 999;

std::optional<FileError> TooLong(std::u16string label, std::u16string_view name) {
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     label + u"「" + std::u16string(name) + u"」が長すぎます（" +
                         std::u16string(kFormat) + u"の1行に収まりません）。",
                     std::u16string(name)};
}

std::optional<FileError> CheckChip(const Chip& chip) {
    if (auto error = CheckExportName([] { return u"部品名"; }, chip.Name, kChipRules, kFormat)) {
        return error;
    }
    // CheckExportName has already refused empty names, so front() is valid. A leading "*" would
    // look like the file's own section lines, such as *PART*.
    if (chip.Name.front() == u'*') {
        return FileError{FileErrorKind::NameNotStorable,
                         {},
                         0,
                         u"部品名「" + chip.Name + u"」が「*」で始まっています（" +
                             std::u16string(kFormat) + u"では使えません）。",
                         chip.Name};
    }
    // A chip name stands alone on its line in *PART*, so the whole name must fit in one line.
    if (EncodedSize(chip.Name) > kMaxLineBytes) {
        return TooLong(u"部品名", chip.Name);
    }
    return std::nullopt;
}

}  // namespace

FileResult<std::string> BuildPadsNetlistFile(const Document& document) {
    std::u16string text = u"*PADS-PCB*\r\n*PART*\r\n";
    for (const Chip& chip : document.Chips) {
        if (auto error = CheckChip(chip)) {
            return *error;
        }
        text += chip.Name + u"\r\n";
    }
    text += u"*NET*\r\n";
    for (const WrittenNet& net : WrittenNets(document)) {
        if (auto error =
                CheckExportName([] { return u"ネット名"; }, net.name, kNetRules, kFormat)) {
            return *error;
        }
        const std::u16string signal = u"*SIGNAL* " + std::u16string(net.name);
        // The prefix "*SIGNAL* " takes 9 bytes, leaving 990 for the net name.
        if (EncodedSize(signal) > kMaxLineBytes) {
            return *TooLong(u"ネット名", net.name);
        }
        text += signal + u"\r\n";
        WrappedItems items(u"", kSoftLineBytes, u"", u"", u"\r\n");
        for (const PinReference& pin : net.pins) {
            const auto label = [&] {
                return u"部品「" + std::u16string(pin.ChipName()) + u"」のピン名";
            };
            if (auto error = CheckExportName(label, pin.PinName(), kPinRules, kFormat)) {
                return *error;
            }
            const std::u16string item =
                std::u16string(pin.ChipName()) + u"." + std::u16string(pin.PinName());
            // Each item is checked alone against the line limit, so an item of 999 bytes is
            // accepted and one of 1000 is refused.
            if (EncodedSize(item) > kMaxLineBytes) {
                return *TooLong(u"ピン", item);
            }
            items.Add(item);
        }
        text += std::move(items).Finish();
    }
    text += u"*END*\r\n";
    return EncodeExportText(text);
}

}  // namespace kavrel
