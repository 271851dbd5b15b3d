/*
 * Writes the gEDA/PCB netlist: one line per written net, the net name followed by CHIP-PIN items.
 * Every name is tested against the format's rules and against kMaxLineBytes before it is added, so
 * the first offending name ends the build with its error. A chip is checked only when one of its
 * pins appears in a written net.
 */
#include "textout/geda_netlist_text.h"

#include <unordered_set>

#include "textout/export_names.h"
#include "textout/wrapped_items.h"
#include "textout/written_nets.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kFormat = u"gEDA/PCB形式";
constexpr NameRules kNetRules{u" ", false, false};
constexpr NameRules kChipRules{u" -", false, false};
constexpr NameRules kPinRules{u" ", false, false};
constexpr size_t kSoftLineBytes = 80;
constexpr size_t kMaxLineBytes = 254;
constexpr std::u16string_view kMark = u" \\";
constexpr std::u16string_view kIndent = u"  ";

FileError TooLong(std::u16string label, std::u16string_view name) {
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     label + u"「" + std::u16string(name) + u"」が長すぎます（" +
                         std::u16string(kFormat) + u"の1行に収まりません）。",
                     std::u16string(name)};
}

}  // namespace

FileResult<std::string> BuildGedaNetlistFile(const Document& document) {
    std::unordered_set<std::u16string_view> checkedChips;
    std::u16string text;
    for (const WrittenNet& net : WrittenNets(document)) {
        if (auto error =
                CheckExportName([] { return u"ネット名"; }, net.name, kNetRules, kFormat)) {
            return *error;
        }
        // The net name starts a line and may be followed by the two-byte mark, so its bytes plus 2
        // must stay within 254. A name of 253 bytes gives 255 and is refused.
        if (EncodedSize(net.name) + kMark.size() > kMaxLineBytes) {
            return TooLong(u"ネット名", net.name);
        }
        WrappedItems items(net.name, kSoftLineBytes, kMark, kIndent, u"\n");
        for (const PinReference& pin : net.pins) {
            // insert reports whether the chip name is new, so each chip name is checked once,
            // however many pins it has.
            if (checkedChips.insert(pin.ChipName()).second) {
                if (auto error = CheckExportName([] { return u"部品名"; }, pin.ChipName(),
                                                 kChipRules, kFormat)) {
                    return *error;
                }
            }
            const auto label = [&] {
                return u"部品「" + std::u16string(pin.ChipName()) + u"」のピン名";
            };
            if (auto error = CheckExportName(label, pin.PinName(), kPinRules, kFormat)) {
                return *error;
            }
            const std::u16string item =
                std::u16string(pin.ChipName()) + u"-" + std::u16string(pin.PinName());
            // An item may sit between the two-blank indent and the mark, so at most 250 bytes of
            // item fit: 2 + 251 + 2 = 255 is refused.
            if (kIndent.size() + EncodedSize(item) + kMark.size() > kMaxLineBytes) {
                return TooLong(u"ピン", item);
            }
            items.Add(item);
        }
        text += std::move(items).Finish();
    }
    return EncodeExportText(text);
}

}  // namespace kavrel
