/*
 * Writes the OrCAD PCB II netlist in two passes. First every written net name is checked and
 * remembered. Then each chip gets a block listing those of its pins whose net is among the
 * remembered names. Names go through Token, which quotes only where needed, and the finished text
 * goes through EncodeExportText.
 */
#include "textout/orcad_netlist_text.h"

#include <unordered_map>
#include <unordered_set>

#include "textout/export_names.h"
#include "textout/written_nets.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kFormat = u"OrCAD PCB II形式";
constexpr NameRules kRules{u"", true, true};

// A token as the format's reader takes it apart: plain when nothing in it could end it or open a
// comment or string, quoted otherwise.
std::u16string Token(std::u16string_view value) {
    // An empty value is quoted too, so it is written as "" and still reads as a token: U1 stays
    // U1, and A B becomes "A B".
    if (!value.empty() && value.find_first_of(u" (){}\"\\") == std::u16string_view::npos) {
        return std::u16string(value);
    }
    std::u16string quoted = u"\"";
    for (const char16_t c : value) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    return quoted + u"\"";
}

std::u16string TimeStamp(size_t position) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string stamp(8, u'0');
    // Digits fill from the right, and the loop stops after eight digits or when the value runs
    // out: 26 gives 0000001A.
    for (size_t i = 8; i > 0 && position > 0; --i, position /= 16) {
        stamp[i - 1] = kDigits[position % 16];
    }
    return stamp;
}

}  // namespace

FileResult<std::string> BuildOrcadNetlistFile(const Document& document) {
    std::unordered_set<std::u16string_view> written;
    for (const WrittenNet& net : WrittenNets(document)) {
        if (auto error = CheckExportName([] { return u"ネット名"; }, net.name, kRules, kFormat)) {
            return *error;
        }
        written.insert(net.name);
    }
    std::u16string text = u"( { OrCAD PCB II Netlist Format 2.00 written by Kavrel }\r\n";
    // The index c feeds the time stamp as c + 1, so the first chip gets 00000001.
    for (size_t c = 0; c < document.Chips.size(); ++c) {
        const Chip& chip = document.Chips[c];
        if (auto error = CheckExportName([] { return u"部品名"; }, chip.Name, kRules, kFormat)) {
            return *error;
        }
        text += u" ( " + TimeStamp(c + 1) + u" \"\" " + Token(chip.Name) + u" \"\"\r\n";
        for (const ChipPin& pin : chip.Pins) {
            // Only pins whose net name is in written are listed, and all of those net names were
            // checked above.
            if (!written.contains(pin.NetName)) {
                continue;  // unconnected, on "NC", or on no existing net
            }
            const auto label = [&] { return u"部品「" + chip.Name + u"」のピン名"; };
            if (auto error = CheckExportName(label, pin.Name, kRules, kFormat)) {
                return *error;
            }
            text += u"  ( " + Token(pin.Name) + u" " + Token(pin.NetName) + u" )\r\n";
        }
        text += u" )\r\n";
    }
    text += u")\r\n";
    return EncodeExportText(text);
}

}  // namespace kavrel
