// Commands that only move pins between nets keep the chip side's rows in "全表示" instead of
// rebuilding them: the lists must end exactly as a rebuild leaves them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "list_panel_fixture.h"
#include "ui/main/row_lookup.h"

namespace kavrel::test {
namespace {

struct ListState {
    std::vector<ListRow> rows;
    int32_t current = -1;

    bool operator==(const ListState&) const = default;
};

ListState StateOf(const ListBox& list) {
    return {list.Rows(), list.Current()};
}

class KeptRowsTest : public ListPanelTest {
  protected:
    // U1 (3 pins) and U2 (2 pins); A on U1-1 and U2-1, B on U1-2; the others unconnected.
    void ShowSample() {
        Document sample;
        sample.Chips = {ChipWithPins(u"U1", {u"A", u"B", u""}), ChipWithPins(u"U2", {u"A", u""})};
        sample.Nets = {Net{u"A"}, Net{u"B"}};
        ShowDocument(std::move(sample));
        form.optShowUsedPin(0).UserChoose();
    }

    // Runs `command`, then checks the chip side against a rebuild of it with the same chip row.
    void ExpectChipSideAsRebuilt(const std::function<void()>& command) {
        command();
        const ListState chips = StateOf(form.lstChip);
        const ListState chipPins = StateOf(form.lstChipPin);
        const std::vector<int32_t> selected = form.lstChip.SelectedRows();
        EXPECT_EQ(form.lstChipPin.SelectedRows(), std::vector<int32_t>{});
        EXPECT_EQ(chipPins.current, -1);
        // The rebuild: the chip list again, and its row clicked as the command leaves it.
        const int32_t row = form.lstChip.Current();
        form.RefreshChipList();
        form.lstChip.SetCurrent(row);
        EXPECT_EQ(StateOf(form.lstChip), chips);
        EXPECT_EQ(form.lstChip.SelectedRows(), selected);
        EXPECT_EQ(StateOf(form.lstChipPin), chipPins);
    }

    // After an undo or redo: the four lists exactly as a rebuild of every list with the same
    // current rows leaves them.
    void ExpectListsAsRebuilt() {
        const std::vector<ListBox*> lists = {&form.lstChip, &form.lstChipPin, &form.lstNet,
                                             &form.lstNetPin};
        std::vector<ListState> shown;
        std::vector<std::vector<int32_t>> selected;
        for (const ListBox* list : lists) {
            shown.push_back(StateOf(*list));
            selected.push_back(list->SelectedRows());
        }
        form.RefreshNetList();
        form.RefreshChipList();
        form.lstChip.SetCurrent(shown[0].current);
        RestoreCurrentRow(form.lstChipPin, shown[1].current);
        RestoreCurrentRow(form.lstNet, shown[2].current);
        RestoreCurrentRow(form.lstNetPin, shown[3].current);
        for (size_t i = 0; i < lists.size(); ++i) {
            SCOPED_TRACE("list " + std::to_string(i));
            EXPECT_EQ(StateOf(*lists[i]), shown[i]);
            EXPECT_EQ(lists[i]->SelectedRows(), selected[i]);
        }
    }
};

TEST_F(KeptRowsTest, WiringReleaseAndNetDeletionLeaveTheChipSideAsARebuild) {
    struct Case {
        const char* name;
        int32_t chipRow;  // the row current and selected alone (0: all chips)
        std::function<void(FormMain&)> command;
    };
    const Case cases[] = {
        {"a free pin to a new net, one chip shown", 1,
         [](FormMain& f) {
             f.lstChipPin.UserClickRow(2);
             f.cmdAddChipToNet(0).UserPress();
         }},
        {"a free pin to a new net, all chips shown", 0,
         [](FormMain& f) {
             f.lstChipPin.UserClickRow(4);
             f.cmdAddChipToNet(0).UserPress();
         }},
        {"a pin released from its net", 1,
         [](FormMain& f) {
             f.lstNet.UserClickRow(1);
             f.lstNetPin.UserClickRow(1);
             f.cmdChipDeleteFromNet.UserPress();
         }},
        {"every pin of the all-nets row released", 0,
         [](FormMain& f) {
             for (int32_t row = 0; row < f.lstNetPin.RowCount(); ++row) {
                 f.lstNetPin.UserClickRow(row);
             }
             f.cmdChipDeleteFromNet.UserPress();
         }},
        {"a net deleted", 1,
         [](FormMain& f) {
             f.lstNet.UserClickRow(1);
             f.cmdNetDelete.UserPress();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSample();
        if (c.chipRow > 0) {
            form.lstChip.UserClickRow(c.chipRow);
        }
        ASSERT_EQ(form.lstChip.SelectedRows(), std::vector<int32_t>{c.chipRow});
        form.lstNet.SetCurrent(0);
        const Document before = document;
        ExpectChipSideAsRebuilt([&] { c.command(form); });
        const Document after = document;

        // Undo and redo keep the chip side too, when it stands where the step has it.
        form.mnEditUndo.UserChoose();
        ASSERT_EQ(document, before);
        ExpectListsAsRebuilt();
        form.mnEditRedo.UserChoose();
        ASSERT_EQ(document, after);
        ExpectListsAsRebuilt();
    }
}

}  // namespace
}  // namespace kavrel::test
