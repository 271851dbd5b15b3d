// The net list, the net-pin list and the GND button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_panel_fixture.h"

namespace kavrel::test {
namespace {

// Each test starts from the window already shown by ListPanelTest; ShowSample replaces the
// document with the sample below.
class NetListTest : public ListPanelTest {
  protected:
    // Nets A, VCC, gnd, GND, 2; U1-1 and U2-3 on A, U1-2 on 2, U2-1 on gnd.
    void ShowSample() {
        Document sample;
        sample.Chips = {ChipWithNamedPins(u"U1", {{u"1", u"A"}, {u"2", u"2"}}),
                        ChipWithNamedPins(u"U2", {{u"1", u"gnd"}, {u"2", u""}, {u"3", u"A"}})};
        // "gnd" and "GND" are separate nets, so the tests can check that names are matched with
        // their case.
        sample.Nets = {Net{u"A"}, Net{u"VCC"}, Net{u"gnd"}, Net{u"GND"}, Net{u"2"}};
        ShowDocument(std::move(sample));
    }
};

// With no document loaded, only the summary row exists, with no current row. Clicking it empties
// the pin list and puts the summary label into the net name box.
TEST_F(NetListTest, StartsWithTheSummaryRowAlone) {
    EXPECT_EQ(RowTexts(form.lstNet), Texts{u"全てのネット     0"});
    EXPECT_EQ(form.lstNet.Current(), -1);
    form.lstNet.UserClickRow(0);
    EXPECT_EQ(form.lstNetPin.RowCount(), 0);
    EXPECT_EQ(form.txtNetName.Text(), u"全てのネット");
}

// The summary row counts every connected pin: U1-1, U1-2, U2-1 and U2-3 make 4. GND shows 0
// because U2-1 is on "gnd", and net "2" shows 1 for U1-2. Each name is padded to a fixed column
// before its count.
TEST_F(NetListTest, RowsCountThePinsOnEachNetByItsExactName) {
    ShowSample();
    EXPECT_EQ(RowTexts(form.lstNet),
              (Texts{u"全てのネット     4", u"A                2", u"VCC              0",
                     u"gnd              1", u"GND              0", u"2                1"}));
}

// RefreshNetList rebuilds the net rows and clears their current row and selection. It leaves
// lstNetPin and txtNetName alone, so the two pins of A stay listed.
TEST_F(NetListTest, RefreshLeavesNoRowSelectedAndThePinListAsItWas) {
    ShowSample();
    form.lstNet.UserClickRow(1);
    form.RefreshNetList();
    EXPECT_EQ(form.lstNet.Current(), -1);
    EXPECT_TRUE(form.lstNet.SelectedRows().empty());
    EXPECT_EQ(form.lstNetPin.RowCount(), 2);
    EXPECT_EQ(form.txtNetName.Text(), u"A");
}

// Row 0 lists every connected pin, ordered by chip and then by pin; a net's row lists only its own
// pins. RowPins reads the 1-based chip and pin numbers that each row carries.
TEST_F(NetListTest, ClickingARowListsItsPinsInChipAndPinOrder) {
    ShowSample();
    form.lstNet.UserClickRow(0);
    EXPECT_EQ(RowTexts(form.lstNetPin), (Texts{u"U1-1", u"U1-2", u"U2-1", u"U2-3"}));
    EXPECT_EQ(form.txtNetName.Text(), u"全てのネット");

    form.lstNet.UserClickRow(1);
    EXPECT_EQ(RowTexts(form.lstNetPin), (Texts{u"U1-1", u"U2-3"}));
    EXPECT_EQ(RowPins(form.lstNetPin), (Pins{{1, 1}, {2, 3}}));
    EXPECT_EQ(form.txtNetName.Text(), u"A");
    EXPECT_EQ(form.lstNetPin.Current(), -1);
    EXPECT_TRUE(form.lstNetPin.SelectedRows().empty());

    form.lstNet.UserClickRow(4);  // GND: the pins of "gnd" are not its pins
    EXPECT_EQ(form.lstNetPin.RowCount(), 0);
    EXPECT_EQ(form.txtNetName.Text(), u"GND");
}

// The first press moves from VCC (row 2) to GND (row 4), not to "gnd" (row 3), and stores 2 in
// PrevNetIndex. A press while GND is current goes back to the stored row.
TEST_F(NetListTest, GroundButtonGoesToGroundAndBack) {
    ShowSample();
    form.lstNet.UserClickRow(2);  // VCC
    form.cmdNetJumpToGND.UserPress();
    EXPECT_EQ(form.lstNet.Current(), 4);  // GND, not gnd
    EXPECT_EQ(form.txtNetName.Text(), u"GND");
    EXPECT_EQ(form.PrevNetIndex, 2);
    form.cmdNetJumpToGND.UserPress();
    EXPECT_EQ(form.lstNet.Current(), 2);
    EXPECT_EQ(form.txtNetName.Text(), u"VCC");
}

// PrevNetIndex starts at 0, so a press while GND is current and no earlier jump has been made
// returns to the summary row.
TEST_F(NetListTest, GroundButtonRightAfterStartReturnsToTheSummaryRow) {
    ShowSample();
    form.lstNet.UserClickRow(4);
    form.cmdNetJumpToGND.UserPress();
    EXPECT_EQ(form.lstNet.Current(), 0);
    EXPECT_EQ(form.txtNetName.Text(), u"全てのネット");
}

// With no net named GND, the press changes no row but still records the current row 2.
TEST_F(NetListTest, GroundButtonWithoutGroundOnlyRemembersTheRow) {
    Document sample;
    sample.Nets = {Net{u"A"}, Net{u"B"}};
    ShowDocument(std::move(sample));
    form.lstNet.UserClickRow(2);
    form.cmdNetJumpToGND.UserPress();
    EXPECT_EQ(form.lstNet.Current(), 2);
    EXPECT_EQ(form.PrevNetIndex, 2);
}

// After the edits below only A, VCC and GND remain, as rows 1 to 3. The stored row 5 no longer
// exists, so the return press leaves no row current or selected.
TEST_F(NetListTest, GroundButtonSelectsNothingWhenTheRowToReturnToIsGone) {
    ShowSample();
    form.lstNet.UserClickRow(5);  // net "2"
    form.cmdNetJumpToGND.UserPress();
    ASSERT_EQ(form.PrevNetIndex, 5);
    // Net "2" at index 4 is erased before "gnd" at index 2, so the second index still points where
    // it did.
    document.Nets.erase(document.Nets.begin() + 4);
    document.Nets.erase(document.Nets.begin() + 2);  // gnd; GND is now net 3
    // The pins that were on the two deleted nets, U1-2 and U2-1, are disconnected so that the
    // document names no missing net.
    document.Chips[0].Pins[1].NetName.clear();
    document.Chips[1].Pins[0].NetName.clear();
    form.RefreshNetList();
    form.lstNet.SetCurrent(3);
    form.cmdNetJumpToGND.UserPress();
    EXPECT_EQ(form.lstNet.Current(), -1);
    EXPECT_TRUE(form.lstNet.SelectedRows().empty());
    EXPECT_EQ(form.txtNetName.Text(), u"GND");  // the pin list keeps what it showed
}

}  // namespace
}  // namespace kavrel::test
