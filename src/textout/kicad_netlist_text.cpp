/*
 * Writes the KiCad netlist as one S-expression. A components list holds every chip in table order,
 * then a nets list holds each written net with its pin nodes. Names are checked as they are
 * reached, and every string passes through Quoted.
 */
#include "textout/kicad_netlist_text.h"

#include "model/text_columns.h"
#include "textout/export_names.h"
#include "textout/written_nets.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kFormat = u"KiCadネットリスト";
constexpr NameRules kRules{u"", false, true};

// A backslash or quote gets a backslash in front, and everything else is copied: a"b becomes
// "a\"b".
std::u16string Quoted(std::u16string_view value) {
    std::u16string quoted = u"\"";
    for (const char16_t c : value) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    return quoted + u"\"";
}

}  // namespace

FileResult<std::string> BuildKicadNetlistFile(const Document& document) {
    std::u16string text =
        u"(export (version \"E\")\n  (design\n    (tool \"Kavrel\"))\n  (components";
    // Every chip is listed and checked, even one with no pin on a written net.
    for (const Chip& chip : document.Chips) {
        if (auto error = CheckExportName([] { return u"部品名"; }, chip.Name, kRules, kFormat)) {
            return *error;
        }
        text += u"\n    (comp (ref " + Quoted(chip.Name) +
                u")\n      (value \"\")\n      (footprint \"\"))";
    }
    text += u")\n  (nets";
    // Codes count the written nets from 1 in the order written, because ++code runs before the
    // first use.
    int64_t code = 0;
    for (const WrittenNet& net : WrittenNets(document)) {
        if (auto error = CheckExportName([] { return u"ネット名"; }, net.name, kRules, kFormat)) {
            return *error;
        }
        text +=
            u"\n    (net (code \"" + DecimalText(++code) + u"\") (name " + Quoted(net.name) + u")";
        for (const PinReference& pin : net.pins) {
            const auto label = [&] {
                return u"部品「" + std::u16string(pin.ChipName()) + u"」のピン名";
            };
            if (auto error = CheckExportName(label, pin.PinName(), kRules, kFormat)) {
                return *error;
            }
            text += u"\n      (node (ref " + Quoted(pin.ChipName()) + u") (pin " +
                    Quoted(pin.PinName()) + u"))";
        }
        text += u")";
    }
    text += u"))\n";
    return EncodeExportText(text);
}

}  // namespace kavrel
