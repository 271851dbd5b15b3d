/*
 * Checks the ListBox control through a Form. The first test is table driven: each case loads four
 * rows, sets a starting selection and current row, runs one action, and then compares the
 * selection, the current row, the onClick count and the row count. Later tests cover row data, bad
 * indexes, user input on a disabled or hidden list, click handlers that change the list again, and
 * observer notifications. A Recorder observer, added with Form::AddObserver and removed at the end
 * of each test, turns every notification into text so that whole sequences can be compared. The
 * last tests cover bulk removal, rewrites, refills and batched rebuilds, each of which the log
 * shows as one change.
 */
#include "ui/controls/list_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/controls/form.h"

namespace kavrel {
namespace {

// One table entry. It holds the selection mode, the starting selection and current row (-1 means
// none), the action, and the expected selection, current row, onClick count and row count.
// rowsAfter defaults to 4 because setup always loads four rows, so only the cases that insert,
// remove or clear set it.
struct ListCase {
    const char* name;
    SelectionMode mode;
    std::set<int32_t> selectedBefore;
    int32_t currentBefore;
    std::function<void(ListBox&)> action;
    std::set<int32_t> selectedAfter;
    int32_t currentAfter;
    int clicks;
    int32_t rowsAfter = 4;
};

constexpr auto kMulti = SelectionMode::Multi;
constexpr auto kSingle = SelectionMode::Single;

// Turns SelectedRows into a set so it can be compared directly with the table's std::set fields.
std::set<int32_t> Selected(const ListBox& list) {
    const auto rows = list.SelectedRows();
    return {rows.begin(), rows.end()};
}

TEST(ListBox, ActionsMoveCurrentAndSelectionAndRaiseTheClickAsContracted) {
    const ListCase cases[] = {
        // Multi-select: the user's click toggles and makes current.
        {"multi click selects", kMulti, {}, -1, [](ListBox& l) { l.UserClickRow(2); }, {2}, 2, 1},
        {"multi click toggles off",
         kMulti,
         {2},
         2,
         [](ListBox& l) { l.UserClickRow(2); },
         {},
         2,
         1},
        {"multi click keeps others",
         kMulti,
         {0, 2},
         2,
         [](ListBox& l) { l.UserClickRow(1); },
         {0, 1, 2},
         1,
         1},
        {"multi click outside the list",
         kMulti,
         {0},
         0,
         [](ListBox& l) { l.UserClickRow(4); },
         {0},
         0,
         0},
        // Program current row: selected too, click always.
        {"multi SetCurrent adds",
         kMulti,
         {0},
         0,
         [](ListBox& l) { l.SetCurrent(3); },
         {0, 3},
         3,
         1},
        {"multi SetCurrent same row clicks",
         kMulti,
         {1},
         1,
         [](ListBox& l) { l.SetCurrent(1); },
         {1},
         1,
         1},
        {"multi SetCurrent unselected current row",
         kMulti,
         {},
         1,
         [](ListBox& l) { l.SetCurrent(1); },
         {1},
         1,
         1},
        {"multi SetCurrent -1 keeps selection",
         kMulti,
         {0, 2},
         2,
         [](ListBox& l) { l.SetCurrent(-1); },
         {0, 2},
         -1,
         1},
        // Program selection: click on change only; the current row stays.
        {"multi SetSelected unchanged",
         kMulti,
         {0},
         2,
         [](ListBox& l) { l.SetSelected(0, true); },
         {0},
         2,
         0},
        {"multi SetSelected on",
         kMulti,
         {},
         2,
         [](ListBox& l) { l.SetSelected(1, true); },
         {1},
         2,
         1},
        {"multi SetSelected off current",
         kMulti,
         {2},
         2,
         [](ListBox& l) { l.SetSelected(2, false); },
         {},
         2,
         1},
        // Keyboard.
        {"multi arrow moves current only",
         kMulti,
         {0},
         1,
         [](ListBox& l) { l.UserMoveCurrent(3); },
         {0},
         3,
         1},
        {"multi arrow onto current",
         kMulti,
         {0},
         1,
         [](ListBox& l) { l.UserMoveCurrent(1); },
         {0},
         1,
         0},
        {"multi space toggles current",
         kMulti,
         {2},
         2,
         [](ListBox& l) { l.UserToggleCurrent(); },
         {},
         2,
         1},
        {"multi space without current",
         kMulti,
         {2},
         -1,
         [](ListBox& l) { l.UserToggleCurrent(); },
         {2},
         -1,
         0},
        // Row changes: no click; the current row follows its row or is gone.
        {"remove current row",
         kMulti,
         {0, 2},
         2,
         [](ListBox& l) { l.RemoveItem(2); },
         {0},
         -1,
         0,
         3},
        {"remove above current", kMulti, {2}, 2, [](ListBox& l) { l.RemoveItem(0); }, {1}, 1, 0, 3},
        {"remove below current", kMulti, {1}, 1, [](ListBox& l) { l.RemoveItem(3); }, {1}, 1, 0, 3},
        {"insert above current",
         kMulti,
         {2},
         2,
         [](ListBox& l) { l.InsertItem(0, u"new"); },
         {3},
         3,
         0,
         5},
        {"insert at end", kMulti, {2}, 2, [](ListBox& l) { l.AddItem(u"new"); }, {2}, 2, 0, 5},
        {"clear", kMulti, {1, 2}, 2, [](ListBox& l) { l.Clear(); }, {}, -1, 0, 0},
        {"rewrite current row",
         kMulti,
         {2},
         2,
         [](ListBox& l) { l.SetRowText(2, u"x"); },
         {2},
         2,
         0},
        // Single-select: one selected row, which is the current row.
        {"single click", kSingle, {1}, 1, [](ListBox& l) { l.UserClickRow(2); }, {2}, 2, 1},
        {"single click on current",
         kSingle,
         {2},
         2,
         [](ListBox& l) { l.UserClickRow(2); },
         {2},
         2,
         1},
        {"single SetCurrent same row clicks",
         kSingle,
         {2},
         2,
         [](ListBox& l) { l.SetCurrent(2); },
         {2},
         2,
         1},
        {"single SetCurrent -1 clears",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.SetCurrent(-1); },
         {},
         -1,
         1},
        {"single SetSelected moves current",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.SetSelected(3, true); },
         {3},
         3,
         1},
        {"single SetSelected off",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.SetSelected(1, false); },
         {},
         -1,
         1},
        {"single SetSelected unchanged",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.SetSelected(1, true); },
         {1},
         1,
         0},
        {"single arrow selects",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.UserMoveCurrent(0); },
         {0},
         0,
         1},
        {"single space does nothing",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.UserToggleCurrent(); },
         {1},
         1,
         0},
        {"single remove current",
         kSingle,
         {1},
         1,
         [](ListBox& l) { l.RemoveItem(1); },
         {},
         -1,
         0,
         3},
    };
    // Each case builds its own Form and list, so no selection, current row or handler carries over
    // from one case to the next.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form form(u"f");
        auto& list = form.Add<ListBox>(u"lst");
        list.SetSelectionMode(c.mode);
        // Each ListRow here is built from text alone, so its item data and key are 0 and it starts
        // unselected.
        list.ReplaceRows({{u"r0"}, {u"r1"}, {u"r2"}, {u"r3"}});
        for (int32_t r : c.selectedBefore) {
            list.SetSelected(r, true);
        }
        // SetCurrent also selects its row (see "multi SetCurrent adds"), so the loop that follows
        // puts back exactly selectedBefore. For example, "multi SetCurrent unselected current row"
        // starts with {} and current 1: SetCurrent(1) selects row 1, and the loop unselects it
        // again while leaving row 1 current.
        if (c.currentBefore >= 0) {
            list.SetCurrent(c.currentBefore);
            for (int32_t r = 0; r < list.RowCount(); ++r) {  // undo SetCurrent's selection
                list.SetSelected(r, c.selectedBefore.count(r) > 0);
            }
        }
        // These ASSERTs stop a case whose setup did not reach its stated starting state, so the
        // expectations below never run against the wrong start.
        ASSERT_EQ(Selected(list), c.selectedBefore);
        ASSERT_EQ(list.Current(), c.currentBefore);

        int clicks = 0;
        // The handler is attached only after setup, so the clicks raised by SetSelected and
        // SetCurrent during setup are not counted.
        list.onClick = [&] { ++clicks; };
        c.action(list);
        EXPECT_EQ(Selected(list), c.selectedAfter);
        EXPECT_EQ(list.Current(), c.currentAfter);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(list.RowCount(), c.rowsAfter);
    }
}

// AddItem takes text, item data and key. InsertItem at 0 shifts U1 to row 1, and a key that is not
// given reads back as 0.
TEST(ListBox, RowsKeepTextItemDataAndKey) {
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.AddItem(u"U1", 7, 34);
    list.InsertItem(0, u"all", 0);
    EXPECT_EQ(list.RowText(1), u"U1");
    EXPECT_EQ(list.ItemData(1), 7);
    EXPECT_EQ(list.Key(1), 34);
    EXPECT_EQ(list.Key(0), 0);
    list.SetRowText(1, u"U2");
    list.SetItemData(1, 8);
    list.SetKey(1, 56);
    // ListRow compares field by field in the order text, item data, key, selected, so this also
    // checks that the row is not selected.
    EXPECT_EQ(list.Row(1), (ListRow{u"U2", 8, 56, false}));
}

// Each call below uses an index outside the list and must throw std::out_of_range without raising
// onClick, moving the current row or changing the row count. With two rows, -1 is a valid
// SetCurrent argument (no current row) but -2 is not, and InsertItem at 3 is refused.
TEST(ListBox, BadRowsThrowAndChangeNothing) {
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.SetSelectionMode(SelectionMode::Multi);
    list.ReplaceRows({{u"a"}, {u"b"}});
    // Current is set before the handler is attached, so the click this raises is not part of the
    // zero count checked below.
    list.SetCurrent(1);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    EXPECT_THROW(list.SetCurrent(2), std::out_of_range);
    EXPECT_THROW(list.SetCurrent(-2), std::out_of_range);
    EXPECT_THROW(list.SetSelected(2, true), std::out_of_range);
    EXPECT_THROW(list.RemoveItem(2), std::out_of_range);
    EXPECT_THROW(list.InsertItem(3, u"c"), std::out_of_range);
    EXPECT_THROW(list.RowText(-1), std::out_of_range);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.Current(), 1);
    EXPECT_EQ(list.RowCount(), 2);
}

// User actions are ignored on a disabled list and on a hidden one: no click and no change of
// current row. Program calls still work on the hidden list.
TEST(ListBox, UserActionsNeedAnEnabledVisibleList) {
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.ReplaceRows({{u"a"}, {u"b"}});
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.SetEnabled(false);
    list.UserClickRow(0);
    list.SetEnabled(true);
    list.SetVisible(false);
    list.UserMoveCurrent(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.Current(), -1);
    list.SetCurrent(1);  // the program still can
    EXPECT_EQ(clicks, 1);
}

// The handler runs after the new state is in place: row 2 is current and selected. Its own
// SetSelected(0, false) changes the selection and raises onClick again, and the busy flag turns
// that nested call into a no-op, so handled stays 1.
TEST(ListBox, ClickHandlerSeesTheNewStateAndMayChangeTheListAgain) {
    // The chip list's handler unselects row 0 while it handles the click that selected row 2.
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.SetSelectionMode(SelectionMode::Multi);
    list.ReplaceRows({{u"all"}, {u"a"}, {u"b"}});
    list.SetSelected(0, true);
    bool busy = false;
    int handled = 0;
    list.onClick = [&] {
        if (busy) {
            return;
        }
        ++handled;
        EXPECT_EQ(list.Current(), 2);
        EXPECT_TRUE(list.IsSelected(2));
        busy = true;
        list.SetSelected(0, false);
        busy = false;
    };
    list.UserClickRow(2);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int32_t>{2}));
}

// Logs each notification as one string, with an "about:" prefix for the announcement sent before a
// change.
struct Recorder : ViewObserver {
    std::vector<std::string> log;
    void ListAboutToChange(ListBox&, const ListChange& c) override {
        log.push_back("about:" + Describe(c));
    }
    void ListChanged(ListBox&, const ListChange& c) override { log.push_back(Describe(c)); }
    // kinds is indexed by the enum's integer value, so its order must match ListChangeKind.
    // CurrentChanged prints "current previous->new", for example "current 1->2". Reset prints no
    // range, and every other kind prints "first..last".
    static std::string Describe(const ListChange& c) {
        static const char* const kinds[] = {"reset",   "inserted", "removed",
                                            "changed", "current",  "selection"};
        std::string text = kinds[static_cast<int>(c.kind)];
        if (c.kind == ListChangeKind::CurrentChanged) {
            return text + " " + std::to_string(c.previousCurrent) + "->" + std::to_string(c.first);
        }
        if (c.kind != ListChangeKind::Reset) {
            text += " " + std::to_string(c.first) + ".." + std::to_string(c.last);
        }
        return text;
    }
};

TEST(ListBox, NotificationsLetAViewMirrorEachChange) {
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.SetSelectionMode(SelectionMode::Multi);
    list.ReplaceRows({{u"a"}, {u"b"}, {u"c"}});
    Recorder recorder;
    form.AddObserver(recorder);
    std::vector<std::string> seenAtClick;
    list.onClick = [&] { seenAtClick = recorder.log; };

    // The log copied inside onClick already holds the selection and current-row notices, so
    // observers hear about a change before the click handler runs.
    list.SetCurrent(1);
    EXPECT_EQ(seenAtClick, (std::vector<std::string>{"selection 1..1", "current -1->1"}));
    recorder.log.clear();
    // Inserting above the current row reports the insert and then moves the current row from 1 to
    // 2. A text change is a "changed" notice with no announcement. Removing row 2, which is now
    // current, leaves no current row.
    list.InsertItem(0, u"z");
    list.SetRowText(3, u"c2");
    list.RemoveItem(2);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"about:inserted 0..0", "inserted 0..0", "current 1->2",
                                        "changed 3..3", "about:removed 2..2", "removed 2..2",
                                        "current 2->-1"}));
    recorder.log.clear();
    // Clear logs only the reset pair. The current row is already -1 here, so there is no current
    // notice.
    list.Clear();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"about:reset", "reset"}));
    form.RemoveObserver(recorder);
}

// Collects the row texts in row order, for comparing the whole list at once.
std::vector<std::u16string> Texts(const ListBox& list) {
    std::vector<std::u16string> texts;
    for (const ListRow& row : list.Rows()) {
        texts.push_back(row.text);
    }
    return texts;
}

// RemoveRows takes indexes in any order and with duplicates. Rows that form one run give a single
// removed range, and anything else gives one reset. In "scattered rows", removing 0, 2 and 4
// leaves b and d, and d moves from row 3 to row 1. No removal raises onClick.
TEST(ListBox, ManyRowsAreRemovedOrRewrittenInOneChange) {
    struct RemoveCase {
        const char* name;
        std::vector<int32_t> remove;
        int32_t currentBefore;
        std::vector<std::u16string> rowsAfter;
        int32_t currentAfter;
        std::vector<std::string> log;
    };
    const RemoveCase cases[] = {
        {"a run is one removal",
         {2, 1},
         4,
         {u"a", u"d", u"e"},
         2,
         {"about:removed 1..2", "removed 1..2", "current 4->2"}},
        {"scattered rows are one reset",
         {0, 4, 2, 2},
         3,
         {u"b", u"d"},
         1,
         {"about:reset", "reset", "current 3->1"}},
        {"the current row removed leaves none",
         {1, 3},
         3,
         {u"a", u"c", u"e"},
         -1,
         {"about:reset", "reset", "current 3->-1"}},
        {"rows below the current row keep it",
         {3, 4},
         1,
         {u"a", u"b", u"c"},
         1,
         {"about:removed 3..4", "removed 3..4"}},
        {"nothing to remove", {}, 0, {u"a", u"b", u"c", u"d", u"e"}, 0, {}},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form form(u"f");
        auto& list = form.Add<ListBox>(u"lst");
        list.SetSelectionMode(SelectionMode::Multi);
        // Rows a and c start selected. A four-field ListRow sets text, item data, key and
        // selected.
        list.ReplaceRows({{u"a", 0, 0, true}, {u"b"}, {u"c", 0, 0, true}, {u"d"}, {u"e"}});
        // The current row is set before the recorder is added, so its notices are not in the log
        // being compared.
        list.SetCurrent(c.currentBefore);
        Recorder recorder;
        form.AddObserver(recorder);
        int clicks = 0;
        list.onClick = [&] { ++clicks; };
        list.RemoveRows(c.remove);
        EXPECT_EQ(Texts(list), c.rowsAfter);
        EXPECT_EQ(list.Current(), c.currentAfter);
        EXPECT_EQ(recorder.log, c.log);
        EXPECT_EQ(clicks, 0);
        form.RemoveObserver(recorder);
    }

    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.SetSelectionMode(SelectionMode::Multi);
    list.ReplaceRows({{u"a"}, {u"b", 0, 0, true}, {u"c"}});
    // One index out of range makes the whole call throw and remove nothing, not even the valid row
    // 0.
    EXPECT_THROW(list.RemoveRows({0, 3}), std::out_of_range);
    EXPECT_EQ(list.RowCount(), 3);

    Recorder recorder;
    form.AddObserver(recorder);
    // RewriteRows covers rows 1 to 2 inclusive and passes each row's index and contents to the
    // callback. The new text and item data are kept (row 2 gets 20), the change to selected is
    // ignored, and one "changed" notice covers the range.
    list.RewriteRows(1, 2, [](int32_t row, ListRow& content) {
        content.text += u"!";
        content.itemData = row * 10;
        content.selected = false;  // not the rewrite's to change
    });
    EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"a", u"b!", u"c!"}));
    EXPECT_EQ(list.ItemData(2), 20);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int32_t>{1}));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"changed 1..2"}));

    recorder.log.clear();
    // Rows 1 and 2 are selected and row 2 is current. ClearSelection then unselects both and drops
    // the current row. Here that is one selection notice spanning 1..2, followed by "current
    // 2->-1".
    list.SetSelected(2, true);
    list.SetCurrent(2);
    recorder.log.clear();
    list.ClearSelection();
    EXPECT_TRUE(list.SelectedRows().empty());
    EXPECT_EQ(list.Current(), -1);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"selection 1..2", "current 2->-1"}));
    form.RemoveObserver(recorder);
}

// Replacing 10000 rows at once is announced and reported as a single reset.
TEST(ListBox, ARebuildOfManyRowsIsOneReset) {
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.SetSelectionMode(SelectionMode::Multi);
    Recorder recorder;
    form.AddObserver(recorder);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };

    std::vector<ListRow> rows(10000, ListRow{u"row"});
    list.ReplaceRows(std::move(rows));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"about:reset", "reset"}));
    EXPECT_EQ(list.RowCount(), 10000);

    recorder.log.clear();
    {
        // While the batch object is alive, the Clear and the 10000 AddItem calls are not reported
        // one by one. After the block, the log holds only one reset pair, with no separate notices
        // for SetCurrent's selection or current-row change. onClick still fires inside the batch.
        auto batch = list.BatchRows();
        list.Clear();
        for (int i = 0; i < 10000; ++i) {
            list.AddItem(u"row", i);
        }
        list.SetCurrent(5);  // events still run inside a batch
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"about:reset", "reset"}));
    EXPECT_EQ(list.Current(), 5);
    EXPECT_EQ(list.ItemData(9999), 9999);
    form.RemoveObserver(recorder);
}

// RefillRows(count, fill) rebuilds the list with count rows, handing each one to fill with item
// data 0, key 0 and no selection. The key fill sets is kept but the selection is not. Each refill
// leaves no current row, raises no click, and is one reset whether the list grows, shrinks or
// empties.
TEST(ListBox, ARefillMakesEveryRowAfreshInOneReset) {
    Form form(u"f");
    auto& list = form.Add<ListBox>(u"lst");
    list.SetSelectionMode(SelectionMode::Multi);
    list.ReplaceRows({{u"a", 1, 11, true}, {u"b", 2, 22, true}, {u"c", 3, 33}});
    list.SetCurrent(1);
    Recorder recorder;
    form.AddObserver(recorder);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    // fill returns a callback that captures the texts by value, so each loop pass gets its own
    // copy.
    const auto fill = [](const std::vector<std::u16string>& texts) {
        return [texts](int32_t row, ListRow& content) {
            // Every row starts empty of data, key and selection; its text is the old one.
            EXPECT_EQ(content.itemData, 0);
            EXPECT_EQ(content.key, 0);
            EXPECT_FALSE(content.selected);
            content.text = texts[static_cast<size_t>(row)];
            if (row == 1) {
                content.key = 7;
                content.selected = true;  // a refill leaves no row selected
            }
        };
    };
    // The sizes run 2, then 4, then 0, which covers a smaller, a larger and an empty refill.
    for (const std::vector<std::u16string>& texts :
         {std::vector<std::u16string>{u"x", u"y"}, {u"p", u"q", u"r", u"s"}, {}}) {
        recorder.log.clear();
        list.RefillRows(static_cast<int32_t>(texts.size()), fill(texts));
        EXPECT_EQ(recorder.log, (std::vector<std::string>{"about:reset", "reset"}));
        std::vector<ListRow> expected;
        for (size_t row = 0; row < texts.size(); ++row) {
            expected.push_back(ListRow{texts[row], 0, row == 1 ? 7 : 0});
        }
        EXPECT_EQ(list.Rows(), expected);
        EXPECT_EQ(list.Current(), -1);
    }
    EXPECT_EQ(clicks, 0);

    // A fill that fails part way still ends the reset it announced.
    recorder.log.clear();
    // The fill throws at row 1, and the exception reaches the caller, yet the log still shows the
    // closing "reset" after "about:reset".
    EXPECT_THROW(list.RefillRows(3,
                                 [](int32_t row, ListRow&) {
                                     if (row == 1) {
                                         throw std::runtime_error("no memory");
                                     }
                                 }),
                 std::runtime_error);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"about:reset", "reset"}));
    // A negative row count throws std::out_of_range.
    EXPECT_THROW(list.RefillRows(-1, [](int32_t, ListRow&) {}), std::out_of_range);
    form.RemoveObserver(recorder);
}

}  // namespace
}  // namespace kavrel
