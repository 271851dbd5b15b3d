/*
 * Tests the text of each kind of list row and the checks that compare a row's text with a chip,
 * pin or name. Chip rows pad the name to 12 code units and right-align the connected and total
 * counts to 4 each, around a "/". Net rows pad to 14 and then right-align the count to 4. Chip-pin
 * rows pad or cut "chip-pin" to 16, followed by a blank and the net name or the unconnected mark.
 * In every layout, a name or number longer than its column is shown whole and pushes the rest to
 * the right.
 */
#include "ui/main/row_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/unicode.h"
#include "support/document_builders.h"
#include "ui/main/row_lookup.h"

namespace kavrel::test {
namespace {

// For example, "C1001" takes 7 blanks to reach 12 and the count 1 takes 3 more, giving the 10
// blanks seen before "1/".
TEST(RowTextsTest, ChipRowsPadShortNamesAndKeepLongNamesAndLargeCountsWhole) {
    struct Case {
        std::u16string name;
        int32_t pins;
        int32_t connected;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"C1001", 2, 1, u"C1001          1/   2"},
        {u"U1", 3, 1, u"U1             1/   3"},
        {u"ABCDEFGHIJK", 2, 0, u"ABCDEFGHIJK    0/   2"},
        {u"ABCDEFGHIJKL", 2, 0, u"ABCDEFGHIJKL   0/   2"},      // 12: no blank left over
        {u"ABCDEFGHIJKLMN", 2, 0, u"ABCDEFGHIJKLMN   0/   2"},  // longer: the name in full
        {u"IC1", 30000, 12345, u"IC1         12345/30000"},     // wider counts shown whole
        {u"部品1", 1, 0, u"部品1            0/   1"},           // widths count code units
    };
    for (const Case& c : cases) {
        Chip chip = UnconnectedChip(c.name, c.pins);
        for (int32_t p = 0; p < c.connected; ++p) {
            // The first `connected` pins are put on a net; the rest stay unconnected, so the count
            // shown is exactly `connected`.
            chip.Pins[static_cast<size_t>(p)].NetName =
                std::u16string(u"N");  // not the literal: GCC 12 -O2 false -Wrestrict
        }
        // The connected count is passed in rather than worked out by the row builder, so the same
        // count can be shared with other rows.
        EXPECT_EQ(ChipRowText(chip, CountConnectedPins(chip)), c.expected);
    }
}

// The label is followed by a blank, the connected count right-aligned to 5, "/" and the total
// right-aligned to 4. Values past those widths, such as 123456 and 2000000, still appear whole.
TEST(RowTextsTest, SummaryRowsCountIn32Bits) {
    EXPECT_EQ(AllChipsRowText(0, 0), u"全ての部品     0/   0");
    EXPECT_EQ(AllChipsRowText(40000, 70000), u"全ての部品 40000/70000");
    EXPECT_EQ(AllChipsRowText(123456, 2000000), u"全ての部品 123456/2000000");
    EXPECT_EQ(AllNetsRowText(0), u"全てのネット     0");
    EXPECT_EQ(AllNetsRowText(10000), u"全てのネット 10000");
    EXPECT_EQ(AllNetsRowText(327670), u"全てのネット 327670");
}

// "VCC00001" takes 6 blanks to reach 14, and 100 right-aligned to 4 adds one more, giving 7
// blanks. A 16-character name is kept whole and is followed by the 4-wide count.
TEST(RowTextsTest, NetRowsPadTo14AndKeepLongNamesAndCountsWhole) {
    EXPECT_EQ(NetRowText(Net{u"VCC00001"}, 100), u"VCC00001       100");
    EXPECT_EQ(NetRowText(Net{u"GND"}, 0), u"GND              0");
    EXPECT_EQ(NetRowText(Net{u"ABCDEFGHIJKLMN"}, 5), u"ABCDEFGHIJKLMN   5");
    EXPECT_EQ(NetRowText(Net{u"ABCDEFGHIJKLMNOP"}, 5), u"ABCDEFGHIJKLMNOP   5");
    EXPECT_EQ(NetRowText(Net{u"GND"}, 40000), u"GND           40000");
}

// "CONNECTOR100-A-12345" is cut to its first 16 code units, "CONNECTOR100-A-1", and then a blank
// and VCC follow. A chip name of 17 characters is cut the same way.
TEST(RowTextsTest, ChipPinRowsFitTheReferenceInto16) {
    const Chip chip = ChipWithNamedPins(u"U2003", {{u"2", u"GND"}, {u"13", u""}});
    EXPECT_EQ(ChipPinRowText(chip, chip.Pins[0]), u"U2003-2          GND");
    EXPECT_EQ(ChipPinRowText(chip, chip.Pins[1]), u"U2003-13         (未選択)");
    const Chip longChip = ChipWithNamedPins(u"CONNECTOR100", {{u"A-12345", u"VCC"}});
    EXPECT_EQ(ChipPinRowText(longChip, longChip.Pins[0]), u"CONNECTOR100-A-1 VCC");
    const Chip longerChip = ChipWithNamedPins(u"ABCDEFGHIJKLMNOPQ", {{u"1", u""}});
    EXPECT_EQ(ChipPinRowText(longerChip, longerChip.Pins[0]), u"ABCDEFGHIJKLMNOP (未選択)");
}

// ShowsReference looks only at the 16-unit reference column. Reads checks the whole row, and the
// last check holds it equal to comparing with the built text. So "U2003-13" cannot pass for pin 1,
// and neither can a row that is too short or has a trailing blank.
TEST(RowTextsTest, ChipPinRowsAreCheckedWithoutBuildingTheirText) {
    const Chip chip = ChipWithNamedPins(u"U2003", {{u"1", u"GND"}, {u"13", u""}});
    const Chip longChip = ChipWithNamedPins(u"CONNECTOR100", {{u"A-12345", u"VCC"}});
    struct Case {
        std::u16string_view row;
        const Chip* chip;
        size_t pin;
        bool showsReference;
        bool reads;
    };
    const Case cases[] = {
        {u"U2003-1          GND", &chip, 0, true, true},
        {u"U2003-1          VCC", &chip, 0, true, false},      // another net
        {u"U2003-1          GND ", &chip, 0, true, false},     // longer
        {u"U2003-13         GND", &chip, 0, false, false},     // a pin whose name begins alike
        {u"U2003-1          GND", &chip, 1, false, false},     // the other pin
        {u"U2003-13         (未選択)", &chip, 1, true, true},  // unconnected
        {u"U2003-13", &chip, 1, false, false},                 // shorter than the column
        {u"CONNECTOR100-A-1 VCC", &longChip, 0, true, true},   // cut to the column
        {u"CONNECTOR100-A-2 VCC", &longChip, 0, false, false},
    };
    for (const Case& c : cases) {
        const ChipPin& pin = c.chip->Pins[c.pin];
        EXPECT_EQ(ChipPinRowShowsReference(c.row, *c.chip, pin), c.showsReference)
            << Utf16ToUtf8(c.row);
        EXPECT_EQ(ChipPinRowReads(c.row, *c.chip, pin), c.reads) << Utf16ToUtf8(c.row);
        EXPECT_EQ(ChipPinRowReads(c.row, *c.chip, pin), c.row == ChipPinRowText(*c.chip, pin));
    }
}

// Chip rows carry their chip number. Pin rows carry 0 as item data and the pin's key, and net rows
// carry neither. Net-pin rows show only "chip-pin", with no net name.
TEST(RowTextsTest, RowsCarryWhatTheyShow) {
    Document document;
    document.Chips = {ChipWithNamedPins(u"U1", {{u"1", u"GND"}, {u"2", u""}}),
                      ChipWithNamedPins(u"C1", {{u"1", u"GND"}})};
    document.Nets = {Net{u"GND"}};
    const PinCounts counts(document);
    EXPECT_EQ(ChipRow(document, 2, counts), ListRow(u"C1             1/   1", 2));
    EXPECT_EQ(ChipPinRow(document, 1, 2), ListRow(u"U1-2             (未選択)", 0, PinKey({1, 2})));
    EXPECT_EQ(NetRow(document, 1, counts), ListRow(u"GND              2"));
    EXPECT_EQ(NetPinRow(document, 2, 1), ListRow(u"C1-1", 0, PinKey({2, 1})));
}

// A name matches only when the text after it fits the padding-and-counts layout. So "A" does not
// match "A B", and a 12-unit name with no blank after it still matches. The summary row, with its
// own widths, is not read as a chip named like its label.
TEST(RowTextsTest, ChipRowShowsNameDecidesByTheWholeLayout) {
    struct Case {
        std::u16string row;
        std::u16string name;
        bool shows;
    };
    const Case cases[] = {
        {u"C1001          1/   2", u"C1001", true},
        {u"C1001          1/   2", u"C100", false},
        {u"C1001          1/   2", u"C10011", false},
        {u"A B            0/   2", u"A B", true},  // a blank inside the name
        {u"A B            0/   2", u"A", false},
        {u"ABCDEFGHIJKL1000/1000", u"ABCDEFGHIJKL", true},  // no blank after the name
        {u"ABCDEFGHIJKL1000/1000", u"ABCDEFGHIJKL1", false},
        {u"全ての部品     0/   0", u"全ての部品", false},
    };
    for (const Case& c : cases) {
        // Pointer subtraction prints the failing case's position in the table.
        EXPECT_EQ(ChipRowShowsName(c.row, c.name), c.shows) << &c - cases;
    }
}

}  // namespace
}  // namespace kavrel::test
