/*
 * Pins down the netlist text that BuildNetlistText writes. There is one NAME[chip-pin,...] record
 * per net, in net table order, each ending in CR LF, with pins in chip order then pin order. The
 * net "NC" and nets without pins are left out. In DkStandard form a line breaks before an item
 * when the line already holds 70 code units or the item would bring it to 80; OneNetPerLine never
 * breaks. The last test compares both forms against ReferenceText over a pseudo-random document.
 */
#include "textout/netlist_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_builder.h"
#include "model/text_columns.h"
#include "model/unicode.h"

namespace kavrel::test {
namespace {

// Used by every test where the two forms must agree.
constexpr NetlistForm kBothForms[] = {NetlistForm::DkStandard, NetlistForm::OneNetPerLine};

// Splits on CR LF and drops the final empty piece; text not ending in CR LF fails the expectation
// and its tail is not returned, and empty text gives no lines.
std::vector<std::u16string> SplitLines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t end = text.find(u"\r\n"); end != std::u16string::npos;
         end = text.find(u"\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text must end with CR LF";
    return lines;
}

// Drops only a CR directly followed by LF, so a lone CR or LF survives.
std::u16string RemoveLineEnds(std::u16string text) {
    std::u16string joined;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        } else {
            joined.push_back(text[i]);
        }
    }
    return joined;
}

TEST(BuildNetlistText, PowerExampleIsTheSameInBothForms) {
    for (const NetlistForm form : kBothForms) {
        // VCC and GND come out in net table order.
        EXPECT_EQ(BuildNetlistText(PowerExample(), form), u"VCC[C1-1,U1-1]\r\nGND[C1-2,U1-2]\r\n");
    }
}

TEST(BuildNetlistText, NothingToWriteGivesEmptyText) {
    Document onlyNc;
    onlyNc.Nets = {NetNamed(u"NC")};
    onlyNc.Chips = {ChipWithPins(u"U1", {u"NC", u""})};
    Document pinlessNets;  // nets nobody uses would be records without pins: left out
    pinlessNets.Nets = {NetNamed(u"VCC"), NetNamed(u"GND")};
    // The empty name and the nonexistent "MISSING" attach both pins to no listed net.
    pinlessNets.Chips = {ChipWithPins(u"U1", {u"", u"MISSING"})};
    for (const NetlistForm form : kBothForms) {
        // Nothing to list gives empty text, not a lone CR LF.
        EXPECT_EQ(BuildNetlistText(Document{}, form), u"");
        EXPECT_EQ(BuildNetlistText(onlyNc, form), u"");
        EXPECT_EQ(BuildNetlistText(pinlessNets, form), u"");
    }
}

TEST(BuildNetlistText, NetOrderPinOrderAndExactNameMatch) {
    Document document;
    // Table order is kept even when unsorted; "nc" is an ordinary net, unlike "NC".
    document.Nets = {NetNamed(u"Z"), NetNamed(u"EMPTY"), NetNamed(u"nc"), NetNamed(u"NC"),
                     NetNamed(u"A")};
    // Trace: Z takes U2-2 then U1-1 because chips are walked in table order; EMPTY has no pins and
    // is skipped; lower-case "a" does not match "A"; GHOST appears nowhere.
    document.Chips = {ChipWithPins(u"U2", {u"A", u"Z", u"nc", u"a"}),
                      ChipWithPins(u"U1", {u"Z", u"NC", u"A", u"GHOST"})};
    // The item becomes U1-VDD-A: chip and pin names are joined as written, without escaping.
    document.Chips[1].Pins[2].Name = u"VDD-A";  // pin names may hold "-"
    for (const NetlistForm form : kBothForms) {
        EXPECT_EQ(BuildNetlistText(document, form),
                  u"Z[U2-2,U1-1]\r\nnc[U2-3]\r\nA[U2-1,U1-VDD-A]\r\n");
    }
}

TEST(BuildNetlistText, LongRecordWrapsAt70And80InDkFormOnly) {
    const Document document = LongRecordExample();
    const std::vector<std::u16string> dk =
        SplitLines(BuildNetlistText(document, NetlistForm::DkStandard));
    ASSERT_EQ(dk.size(), 3u);
    EXPECT_EQ(dk[0], u"DATA_BUS_ENABLE[U101-1,U101-2,U101-3,U101-4,U101-5,U101-6,U101-7,U101-8,");
    EXPECT_EQ(dk[1],
              u"U101-9,U101-10,U101-11,U101-12,U101-13,U101-14,U102-1,U102-2,U102-3,U102-4,");
    EXPECT_EQ(dk[2],
              u"U102-5,U102-6,U102-7,U102-8,U102-9,U102-10,U102-11,U102-12,U102-13,U102-14]");
    // Worked sizes: "DATA_BUS_ENABLE[" is 16 units and eight 7-unit items make 72, already at
    // least 70, so U101-9 starts line two. That line reaches 75 after U102-4 and breaks again. The
    // last line's final comma is replaced by "]".
    EXPECT_EQ(dk[0].size(), 72u);
    EXPECT_EQ(dk[1].size(), 75u);
    EXPECT_EQ(dk[2].size(), 75u);

    const std::vector<std::u16string> oneLine =
        SplitLines(BuildNetlistText(document, NetlistForm::OneNetPerLine));
    ASSERT_EQ(oneLine.size(), 1u);
    // 222 is 72 + 75 + 75, so the one-line record is exactly the three DK lines joined.
    EXPECT_EQ(oneLine[0].size(), 222u);
    EXPECT_EQ(oneLine[0], dk[0] + dk[1] + dk[2]);
}

TEST(BuildNetlistText, FirstLineBreaksBeforeTheFirstPinAtTheLimits) {
    struct Case {
        std::u16string netName;
        std::u16string pinName;
        bool breaksBeforeFirstPin;
    };
    const std::u16string fullWidth(69, u'\u30CD');  // ネ: one code unit each, as wide as two
    // The first item is checked like any other: the opening NAME[ against 70, and opening plus
    // item against 80. Each full-width character counts as one code unit, so 69 of them act like
    // 69 ASCII letters.
    const Case cases[] = {
        {std::u16string(68, u'X'), u"1", false},  // 69 + "U1-1," = 74
        {std::u16string(69, u'X'), u"1", true},   // the opening alone reaches 70
        {std::u16string(70, u'X'), u"1", true},
        {std::u16string(120, u'X'), u"1", true},
        {fullWidth.substr(1), u"1", false},
        {fullWidth, u"1", true},
        {std::u16string(60, u'X'), std::u16string(14, u'P'), false},  // 61 + 18 = 79
        {std::u16string(60, u'X'), std::u16string(15, u'P'), true},   // 61 + 19 = 80
    };
    for (const Case& c : cases) {
        Document document;
        document.Nets = {NetNamed(c.netName)};
        // The net's only pin points at it; the pin is then renamed so the item length can be
        // chosen.
        document.Chips = {ChipWithPins(u"U1", {c.netName})};
        document.Chips[0].Pins[0].Name = c.pinName;
        const std::u16string item = u"U1-" + c.pinName;
        const std::u16string expected = c.breaksBeforeFirstPin
                                            ? c.netName + u"[\r\n" + item + u"]\r\n"
                                            : c.netName + u"[" + item + u"]\r\n";
        EXPECT_EQ(BuildNetlistText(document, NetlistForm::DkStandard), expected)
            << Utf16ToUtf8(c.netName) << " / " << Utf16ToUtf8(c.pinName);
        // OneNetPerLine never breaks, whatever the lengths.
        EXPECT_EQ(BuildNetlistText(document, NetlistForm::OneNetPerLine),
                  c.netName + u"[" + item + u"]\r\n");
    }
}

TEST(BuildNetlistText, OneLongItemTakesALineOfItsOwn) {
    const std::u16string longPin(90, u'P');
    Document document;
    document.Nets = {NetNamed(u"N1")};
    document.Chips = {ChipWithPins(u"U1", {u"N1", u"N1", u"N1"})};
    document.Chips[0].Pins[1].Name = longPin;
    // Trace: "N1[U1-1," is 8 units and the 94-unit item would pass 80, so it starts a new line and
    // is never split. That line, already over 70, then pushes U1-3 onto a third line.
    EXPECT_EQ(BuildNetlistText(document, NetlistForm::DkStandard),
              u"N1[U1-1,\r\nU1-" + longPin + u",\r\nU1-3]\r\n");
}

// The text exactly as the plain algorithm gives it: every net walks every pin.
std::u16string ReferenceText(const Document& document, NetlistForm form) {
    std::u16string text;
    for (const Net& net : document.Nets) {
        if (net.Name == u"NC") {
            continue;
        }
        // line is the unfinished output line; record collects this net's finished lines, each
        // ended by CR LF.
        std::u16string line = net.Name + u"[";
        std::u16string record;
        bool any = false;
        for (const Chip& chip : document.Chips) {
            for (const ChipPin& pin : chip.Pins) {
                if (pin.NetName != net.Name) {
                    continue;
                }
                const std::u16string item = chip.Name + u"-" + pin.Name + u",";
                // The break is decided before adding the item, and the item's length includes its
                // trailing comma.
                if (form == NetlistForm::DkStandard &&
                    (line.size() + item.size() >= 80 || line.size() >= 70)) {
                    record += line + u"\r\n";
                    line.clear();
                }
                line += item;
                any = true;
            }
        }
        // A net with no pins writes nothing, not even its name.
        if (any) {
            // Removes the comma after the last item before closing with "]".
            line.pop_back();
            text += record + line + u"]\r\n";
        }
    }
    return text;
}

TEST(BuildNetlistText, MatchesThePlainAlgorithmAndTheFormsDifferOnlyInLineBreaks) {
    Document document;
    const std::u16string netNames[] = {
        u"VCC", u"GND", u"NC", u"CLK", u"UNUSED", std::u16string(66, u'S'), u"\u96FB\u6E90"};
    for (const std::u16string& name : netNames) {
        document.Nets.push_back(NetNamed(name));
    }
    // A fixed seed makes the same document on every run; each draw uses the bits from 16 upward of
    // the linear congruential state.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    for (int c = 0; c < 60; ++c) {
        // c * 37 % 1000 gives 60 distinct chip names, since 37 and 1000 share no factor.
        Chip chip{u"IC" + DecimalText(c * 37 % 1000), {}, false};
        const uint32_t pinCount = 1 + next(24);
        for (uint32_t p = 1; p <= pinCount; ++p) {
            // Choices 0 to 6 pick a net, except "UNUSED", which becomes GHOST. 7 gives an
            // unconnected pin and 8 gives GHOST, so UNUSED never gets a pin.
            const uint32_t choice = next(9);
            // Mostly real nets, some unconnected pins and some naming a net that does not exist.
            const std::u16string netName = choice < 7 && netNames[choice] != u"UNUSED"
                                               ? netNames[choice]
                                               : (choice == 7 ? u"" : u"GHOST");
            chip.Pins.push_back({DecimalText(p), netName});
        }
        document.Chips.push_back(std::move(chip));
    }

    const std::u16string dk = BuildNetlistText(document, NetlistForm::DkStandard);
    const std::u16string oneLine = BuildNetlistText(document, NetlistForm::OneNetPerLine);
    EXPECT_EQ(dk, ReferenceText(document, NetlistForm::DkStandard));
    EXPECT_EQ(oneLine, ReferenceText(document, NetlistForm::OneNetPerLine));
    EXPECT_EQ(RemoveLineEnds(dk), RemoveLineEnds(oneLine));
    EXPECT_EQ(SplitLines(oneLine).size(), 5u);  // every net but NC and UNUSED, one line each

    for (const std::u16string& line : SplitLines(dk)) {
        EXPECT_LT(line.size(), 80u);
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), u',');
    }
}

}  // namespace
}  // namespace kavrel::test
