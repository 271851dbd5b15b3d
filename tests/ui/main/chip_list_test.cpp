// The chip list, the chip-pin list, the view options and the jump buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_panel_fixture.h"
#include "model/document_edits.h"

namespace kavrel::test {
namespace {

class ChipListTest : public ListPanelTest {
  protected:
    // U1 (3 pins, one on GND), C1 (2 pins, both wired), C2 (1 free pin).
    void ShowSample() {
        Document sample;
        sample.Chips = {ChipWithNamedPins(u"U1", {{u"1", u"GND"}, {u"2", u""}, {u"3", u""}}),
                        ChipWithNamedPins(u"C1", {{u"1", u"GND"}, {u"2", u"VCC"}}),
                        ChipWithNamedPins(u"C2", {{u"1", u""}})};
        sample.Nets = {Net{u"GND"}, Net{u"VCC"}};
        ShowDocument(std::move(sample));
    }
};

TEST_F(ChipListTest, StartsWithTheSummaryRowAlone) {
    EXPECT_EQ(RowTexts(form.lstChip), Texts{u"全ての部品     0/   0"});
    EXPECT_EQ(form.lstChip.ItemData(0), 0);
    EXPECT_EQ(form.lstChipPin.RowCount(), 0);
}

TEST_F(ChipListTest, RefreshShowsEveryChipWithItsPositionAndKeepsTheCurrentChip) {
    ShowSample();
    EXPECT_EQ(RowTexts(form.lstChip), (Texts{u"全ての部品     3/   6", u"U1             1/   3",
                                             u"C1             2/   2", u"C2             0/   1"}));
    EXPECT_EQ(form.lstChip.ItemData(3), 3);

    form.lstChip.UserClickRow(2);
    SetPinNet(document, {2, 1}, u"");  // through the edit primitives, which the counts follow
    form.RefreshChipList();
    EXPECT_EQ(form.lstChip.RowText(2), u"C1             1/   2");
    EXPECT_EQ(form.lstChip.Current(), 2);
    EXPECT_EQ(form.lstChip.SelectedRows(), std::vector<int32_t>{2});
    EXPECT_EQ(RowTexts(form.lstChipPin), Texts{u"C1-1             (未選択)"});
}

TEST_F(ChipListTest, RefreshFollowsTheCurrentChipWhenChipsWereInsertedBeforeIt) {
    ShowSample();
    form.lstChip.UserClickRow(3);  // C2
    document.Chips.insert(document.Chips.begin(), UnconnectedChip(u"A1", 1));
    form.RefreshChipList();
    EXPECT_EQ(form.lstChip.Current(), 4);
    EXPECT_EQ(form.lstChip.ItemData(4), 4);
    EXPECT_EQ(RowTexts(form.lstChipPin), Texts{u"C2-1             (未選択)"});
}

TEST_F(ChipListTest, HidingWiredChipsDropsTheirRowsButNotTheirCounts) {
    ShowSample();
    form.lstChip.UserClickRow(0);
    form.lstChip.UserClickRow(2);  // C1, fully wired
    form.optShowUsedPin(2).UserChoose();
    EXPECT_EQ(form.ShowMode, 2);
    EXPECT_EQ(RowTexts(form.lstChip), (Texts{u"全ての部品     3/   6", u"U1             1/   3",
                                             u"C2             0/   1"}));
    EXPECT_EQ(form.lstChip.ItemData(2), 3);
    // The current chip is hidden: the summary row becomes current and lists every free pin,
    // of hidden chips too.
    EXPECT_EQ(form.lstChip.Current(), 0);
    EXPECT_EQ(RowTexts(form.lstChipPin),
              (Texts{u"U1-2             (未選択)", u"U1-3             (未選択)",
                     u"C2-1             (未選択)"}));

    form.optShowUsedPin(0).UserChoose();
    EXPECT_EQ(form.ShowMode, 0);
    EXPECT_EQ(form.lstChip.RowCount(), 4);
    EXPECT_EQ(form.lstChipPin.RowCount(), 6);
}

TEST_F(ChipListTest, PinRowsFollowTheViewOptionAndAreTiedToTheirPins) {
    ShowSample();
    form.lstChip.UserClickRow(1);  // U1
    EXPECT_EQ(RowTexts(form.lstChipPin),
              (Texts{u"U1-2             (未選択)", u"U1-3             (未選択)"}));
    EXPECT_EQ(RowPins(form.lstChipPin), (Pins{{1, 2}, {1, 3}}));
    EXPECT_EQ(form.lstChipPin.Current(), -1);

    form.optShowUsedPin(0).UserChoose();
    EXPECT_EQ(RowTexts(form.lstChipPin),
              (Texts{u"U1-1             GND", u"U1-2             (未選択)",
                     u"U1-3             (未選択)"}));
    EXPECT_EQ(form.lstChip.Current(), 1);  // switching 1 -> 0 rebuilds only the pin list
}

TEST_F(ChipListTest, SelectedChipRowsListTheirPinsInTableOrder) {
    ShowSample();
    form.optShowUsedPin(0).UserChoose();
    form.lstChip.UserClickRow(3);  // C2
    form.lstChip.UserClickRow(1);  // U1
    EXPECT_EQ(form.lstChip.SelectedRows(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(RowPins(form.lstChipPin), (Pins{{1, 1}, {1, 2}, {1, 3}, {3, 1}}));

    // The summary row unselects every chip row and lists all pins.
    form.lstChip.UserClickRow(0);
    EXPECT_EQ(form.lstChip.SelectedRows(), std::vector<int32_t>{0});
    EXPECT_EQ(form.lstChipPin.RowCount(), 6);
    EXPECT_FALSE(form.ChipListBusy);

    // A chip row unselects the summary row.
    form.lstChip.UserClickRow(2);
    EXPECT_EQ(form.lstChip.SelectedRows(), std::vector<int32_t>{2});
    EXPECT_EQ(RowPins(form.lstChipPin), (Pins{{2, 1}, {2, 2}}));
}

TEST_F(ChipListTest, RowsFindTheirChipsWhatEverTheNamesLookLike) {
    // Names with blanks, names that read as numbers, a 12-character name with a 4-digit count
    // and a pin reference longer than 16 characters: the rows still stand for their own chips.
    Document sample;
    sample.Chips = {UnconnectedChip(u"2", 1), UnconnectedChip(u"A B", 1), UnconnectedChip(u"A", 1),
                    ChipWithPinsOn(u"LONGCHIPNAME", 1000, u"N"), UnconnectedChip(u"X", 1)};
    sample.Chips[3].Pins[999].NetName.clear();
    sample.Chips[4].Pins[0].Name = u"PIN-WITH-A-LONG-NAME";
    sample.Nets = {Net{u"N"}};
    ShowDocument(std::move(sample));

    EXPECT_EQ(form.lstChip.RowText(4), u"LONGCHIPNAME 999/1000");
    form.lstChip.UserClickRow(0);
    form.lstChip.UserClickRow(1);  // "2"
    form.lstChip.UserClickRow(2);  // "A B"
    form.lstChip.UserClickRow(4);  // "LONGCHIPNAME"
    form.lstChip.UserClickRow(5);  // "X"
    EXPECT_EQ(RowPins(form.lstChipPin), (Pins{{1, 1}, {2, 1}, {4, 1000}, {5, 1}}));
    EXPECT_EQ(form.lstChipPin.RowText(3), u"X-PIN-WITH-A-LON (未選択)");

    form.RefreshChipList();
    EXPECT_EQ(form.lstChip.Current(), 5);
}

TEST_F(ChipListTest, RowsWhoseItemDataIsStaleStillFindTheirChips) {
    // A command removed chip C1 and its row without rebuilding the list: the rows below still
    // carry the old positions.
    ShowSample();
    document.Chips.erase(document.Chips.begin() + 1);
    form.lstChip.RemoveItem(2);
    form.lstChip.SetCurrent(2);  // the row of C2, item data 3
    EXPECT_EQ(RowPins(form.lstChipPin), (Pins{{2, 1}}));
}

TEST_F(ChipListTest, NoneSelectUnselectsEveryRow) {
    ShowSample();
    form.lstChip.UserClickRow(1);
    form.lstChip.UserClickRow(3);
    form.cmdChipNoneSelect.UserPress();
    EXPECT_TRUE(form.lstChip.SelectedRows().empty());
    EXPECT_EQ(form.lstChipPin.RowCount(), 0);

    // With the summary row current, unselecting it still lists every pin.
    form.lstChip.UserClickRow(0);
    form.cmdChipNoneSelect.UserPress();
    EXPECT_TRUE(form.lstChip.SelectedRows().empty());
    EXPECT_EQ(form.lstChipPin.RowCount(), 3);
}

TEST_F(ChipListTest, JumpButtonsFindTheFirstThenTheLastChipOfTheirKind) {
    Document sample;
    sample.Chips = {UnconnectedChip(u"C1", 1), UnconnectedChip(u"C2", 1),
                    UnconnectedChip(u"C3", 1), UnconnectedChip(u"CN1", 1),
                    UnconnectedChip(u"C", 1),  UnconnectedChip(u"R1", 1)};
    ShowDocument(std::move(sample));
    form.txtNetAdd.SetFocus();

    form.cmdChipJump(1).UserPress();  // "C"
    EXPECT_EQ(form.lstChip.Current(), 1);
    EXPECT_EQ(form.LastJumpIndex, 1);
    EXPECT_EQ(form.Focused(), &form.lstChip);

    form.cmdChipJump(1).UserPress();
    EXPECT_EQ(form.lstChip.Current(), 3);  // not CN1, and not "C" (no digit)
    EXPECT_EQ(form.LastJumpIndex, 0);

    form.cmdChipJump(1).UserPress();
    EXPECT_EQ(form.lstChip.Current(), 1);

    form.cmdChipJump(2).UserPress();  // "CN"
    EXPECT_EQ(form.lstChip.Current(), 4);

    form.cmdChipJump(4).UserPress();  // "L": nothing matches, nothing changes
    EXPECT_EQ(form.lstChip.Current(), 4);
    EXPECT_EQ(form.LastJumpIndex, 4);
}

TEST_F(ChipListTest, ChipRowsCountIn32Bits) {
    Document sample;
    sample.Chips = {ChipWithPinsOn(u"U1", 30000, u"GND"), ChipWithPinsOn(u"U2", 30000, u"GND")};
    sample.Nets = {Net{u"GND"}};
    ShowDocument(std::move(sample));
    EXPECT_EQ(form.lstChip.RowText(0), u"全ての部品 60000/60000");
    EXPECT_EQ(form.lstNet.RowText(0), u"全てのネット 60000");
    EXPECT_EQ(form.lstNet.RowText(1), u"GND           60000");
}

}  // namespace
}  // namespace kavrel::test
