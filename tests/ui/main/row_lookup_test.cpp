/*
 * Tests the helpers that map list rows back to chips and pins. A chip row carries its chip number
 * as item data, and a pin row carries a key packed from its address. When the document changes
 * under rows that have not been rebuilt, a lookup trusts the carried data only while the row's
 * text still matches that chip or pin. Otherwise it finds the chip by the name in the text, and it
 * gives no pin, or -1, when nothing matches.
 */
#include "ui/main/row_lookup.h"

#include <gtest/gtest.h>

#include "support/document_builders.h"
#include "support/list_rows.h"
#include "ui/controls/form.h"
#include "ui/main/row_texts.h"

namespace kavrel::test {
namespace {

// One net, GND, and two chips, C1 and U1, each with two pins: pin 1 on GND and pin 2 unconnected.
Document Board() {
    Document document;
    document.Nets = NetsNamed({u"GND"});
    document.Chips = {ChipWithPins(u"C1", {u"GND", u""}), ChipWithPins(u"U1", {u"GND", u""})};
    return document;
}

// The key must hold the full range of both numbers; the pair of 2147483647s checks that nothing is
// cut off on the way back.
TEST(RowLookup, PinKeysRoundTripWholeAddresses) {
    for (const PinAddress pin : {PinAddress{0, 0}, PinAddress{1, 2}, PinAddress{10000, 32767},
                                 PinAddress{2147483647, 2147483647}}) {
        EXPECT_EQ(PinOfKey(PinKey(pin)), pin);
    }
}

TEST(RowLookup, RowsAreReadByWhatTheyCarryWhileItStillFitsElseByTheirText) {
    Form form(u"f");
    ListBox& chips = form.Add<ListBox>(u"chips");
    ListBox& chipPins = form.Add<ListBox>(u"chipPins");
    ListBox& netPins = form.Add<ListBox>(u"netPins");
    Document document = Board();
    const PinCounts counts(document);
    // Row 0 is a plain row with no chip. Rows 1 and 2 carry chips 1 (C1) and 2 (U1), with texts
    // built from the counts.
    chips.ReplaceRows(
        {ListRow(u"all"), ChipRow(document, 1, counts), ChipRow(document, 2, counts)});
    chipPins.ReplaceRows({ChipPinRow(document, 2, 1), ChipPinRow(document, 2, 2)});
    netPins.ReplaceRows({NetPinRow(document, 1, 1), NetPinRow(document, 2, 1)});

    EXPECT_EQ(ChipShownByRow(document, chips, 2), 2);
    EXPECT_EQ(ChipRowOf(chips, 2), 2);
    // No row carries chip 3, so the row lookup gives -1.
    EXPECT_EQ(ChipRowOf(chips, 3), -1);
    EXPECT_EQ(PinShownInRow(document, chipPins, PinList::ChipPins, 1), (PinAddress{2, 2}));
    EXPECT_EQ(NetPinRowShowing(document, netPins, {2, 1}, u"U1-1"), 1);

    // A chip inserted before U1 moves it to position 3; the rows have not followed.
    document.Chips.insert(document.Chips.begin() + 1, ChipWithPins(u"R1", {u"GND"}));
    // Row 2 still carries 2, but chip 2 is now R1 and the row's text names U1. The lookup
    // therefore goes by the name and finds U1 at 3; the pin rows below shift the same way.
    EXPECT_EQ(ChipShownByRow(document, chips, 2), 3);
    EXPECT_EQ(PinShownInRow(document, chipPins, PinList::ChipPins, 1), (PinAddress{3, 2}));
    EXPECT_EQ(PinShownInRow(document, netPins, PinList::NetPins, 1), (PinAddress{3, 1}));
    EXPECT_EQ(ChipOfNetPinRow(document, netPins, 1), 3);

    // A pin that is gone leaves the row without a pin, but its chip is still named.
    document.Chips[2].Pins.clear();
    EXPECT_EQ(PinShownInRow(document, netPins, PinList::NetPins, 1), std::nullopt);
    EXPECT_EQ(ChipOfNetPinRow(document, netPins, 1), 3);
    EXPECT_EQ(NetPinRowShowing(document, netPins, {3, 1}, u"U1-1"), -1);
}

// A saved row index is restored only while the list still has that row. With two rows, index 1
// comes back and index 2 gives -1.
TEST(RowLookup, RestoreCurrentRowComesBackToTheIndexOrToNone) {
    Form form(u"f");
    ListBox& list = form.Add<ListBox>(u"list");
    list.ReplaceRows({ListRow(u"a"), ListRow(u"b")});
    RestoreCurrentRow(list, 1);
    EXPECT_EQ(list.Current(), 1);
    RestoreCurrentRow(list, 2);
    EXPECT_EQ(list.Current(), -1);
}

}  // namespace
}  // namespace kavrel::test
