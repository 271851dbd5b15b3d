// The list view shows exactly what its ListBox holds and hands the user's clicks and keys to it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "qt/list_box_model.h"
#include "qt/list_box_view.h"
#include "qt_test_support.h"

namespace kavrel {
namespace {

using qt_test::ClickRow;
using qt_test::SampleForm;

// Each test gets a fresh SampleForm and a main-window FormView over it. form is declared before
// view because view is built from form, and members are constructed in declaration order.
class ListBoxViewTest : public ::testing::Test {
  protected:
    // The view must be shown and laid out before the tests use indexAt, visualRect or clicks. The
    // ASSERT ends the test early if showing fails.
    void SetUp() override { ASSERT_TRUE(qt_test::ShowAndWait(view)); }

    // Dereferences without a check, so the list must be one of the lists this form's view built.
    ListBoxView& ViewOf(const ListBox& list) { return *view.listViewFor(list); }

    // The rows the view paints as selected.
    std::vector<int32_t> ShownSelection(const ListBox& list) {
        std::vector<int32_t> rows;
        ListBoxView& listView = ViewOf(list);
        // Loops over the view model's rows rather than the list's, so a row-count mismatch shows
        // up as differing vectors.
        for (int r = 0; r < listView.model()->rowCount(); ++r) {
            if (listView.ShowsSelected(r)) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    // An invalid current index has a row() of -1, the same value ListBox::Current uses for no
    // current row.
    int ShownCurrent(const ListBox& list) { return ViewOf(list).currentIndex().row(); }

    void ExpectViewMatchesList(const ListBox& list) {
        ListBoxView& listView = ViewOf(list);
        // An ASSERT here leaves only this helper, not the test, but it keeps the loop below from
        // asking the model for rows it does not have.
        ASSERT_EQ(listView.model()->rowCount(), list.RowCount());
        for (int r = 0; r < list.RowCount(); ++r) {
            // index.data() reads the display role. Converting it to UTF-16 lets it be compared
            // with RowText directly.
            EXPECT_EQ(listView.model()->index(r, 0).data().toString().toStdU16String(),
                      list.RowText(r))
                << "row " << r;
        }
        EXPECT_EQ(ShownSelection(list), list.SelectedRows());
        EXPECT_EQ(ShownCurrent(list), list.Current());
    }

    SampleForm form;
    FormView view{form, FormView::WindowKind::Main};
};

TEST_F(ListBoxViewTest, ClicksOnRowsToggleAMultiSelectListAndRunItsClick) {
    // After these two clicks rows 2 and 5 are selected, and the current row follows the last
    // click, so it is 5.
    ClickRow(view, form.multi, 2);
    ClickRow(view, form.multi, 5);
    EXPECT_EQ(form.multi.SelectedRows(), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(form.multi.Current(), 5);
    ClickRow(view, form.multi, 2);  // the second click on a row unselects it
    EXPECT_EQ(form.multi.SelectedRows(), (std::vector<int32_t>{5}));
    // The current row moves to 2 even though that click unselected it, and each of the three
    // clicks ran the click handler once.
    EXPECT_EQ(form.multi.Current(), 2);
    EXPECT_EQ(form.multiClicks, 3);
    ExpectViewMatchesList(form.multi);
}

TEST_F(ListBoxViewTest, AClickInASingleSelectListSelectsThatRowAlone) {
    ClickRow(view, form.single, 0);
    ClickRow(view, form.single, 2);
    EXPECT_EQ(form.single.SelectedRows(), (std::vector<int32_t>{2}));
    EXPECT_EQ(form.single.Current(), 2);
    EXPECT_EQ(form.singleClicks, 2);
    ExpectViewMatchesList(form.single);
}

TEST_F(ListBoxViewTest, DoubleClickAndClicksBelowTheRowsDoNotToggleAgain) {
    ListBoxView& listView = ViewOf(form.single);
    // The point lies three pixels above the viewport's bottom edge. The ASSERT confirms no row
    // reaches there; otherwise the check below would not be testing a click on empty space.
    const QPoint below(10, listView.viewport()->height() - 3);
    ASSERT_FALSE(listView.indexAt(below).isValid());
    QTest::mouseClick(listView.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    // No row was hit, so no click handler ran.
    EXPECT_EQ(form.singleClicks, 0);

    ListBoxView& multiView = ViewOf(form.multi);
    const QPoint row1 = multiView.visualRect(multiView.model()->index(1, 0)).center();
    // What the desktop sends for a double click: press, release, double click, release.
    QTest::mouseClick(multiView.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    // Only the first click toggles row 1 on. The double-click event and the last release must
    // leave it selected and add no second click.
    QTest::mouseDClick(multiView.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    QTest::mouseRelease(multiView.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_EQ(form.multi.SelectedRows(), (std::vector<int32_t>{1}));
    EXPECT_EQ(form.multiClicks, 1);
}

TEST_F(ListBoxViewTest, ArrowKeysMoveTheCurrentRowAndSpaceTogglesIt) {
    ListBoxView& listView = ViewOf(form.multi);
    listView.setFocus();
    QTest::keyClick(&listView, Qt::Key_Down);  // no current row yet: the first row
    EXPECT_EQ(form.multi.Current(), 0);
    QTest::keyClick(&listView, Qt::Key_Down);
    QTest::keyClick(&listView, Qt::Key_Down);
    // From row 0, two more Down presses reach row 2.
    EXPECT_EQ(form.multi.Current(), 2);
    EXPECT_TRUE(form.multi.SelectedRows().empty());  // moving does not select in a multi list
    // Space toggles the current row, so row 2 becomes selected.
    QTest::keyClick(&listView, Qt::Key_Space);
    EXPECT_EQ(form.multi.SelectedRows(), (std::vector<int32_t>{2}));
    QTest::keyClick(&listView, Qt::Key_Up);
    EXPECT_EQ(form.multi.Current(), 1);
    QTest::keyClick(&listView, Qt::Key_End);
    // End jumps to the last row, 29, so the sample multi list holds 30 rows.
    EXPECT_EQ(form.multi.Current(), 29);
    // Six keys give six clicks: the three Down presses, Space, Up and End each ran the list's
    // click handler once.
    EXPECT_EQ(form.multiClicks, 6);
    ExpectViewMatchesList(form.multi);

    ListBoxView& singleView = ViewOf(form.single);
    singleView.setFocus();
    // The current row is set from code so the Down press below starts from a known row and goes
    // from 0 to 1.
    form.single.SetCurrent(0);
    QTest::keyClick(&singleView, Qt::Key_Down);
    EXPECT_EQ(form.single.SelectedRows(), (std::vector<int32_t>{1}));  // single: selects too
    QTest::keyClick(&singleView, Qt::Key_Space);  // no toggling in a single-select list
    EXPECT_EQ(form.single.SelectedRows(), (std::vector<int32_t>{1}));
    ExpectViewMatchesList(form.single);
}

TEST_F(ListBoxViewTest, TypingALetterDoesNotMoveTheCurrentRowBehindTheList) {
    ListBoxView& listView = ViewOf(form.single);
    listView.setFocus();
    // Qt item views normally jump to a row whose text starts with the typed letter. Here the
    // list's current row must stay at -1 and no click may run.
    QTest::keyClicks(&listView, "t");
    EXPECT_EQ(form.single.Current(), -1);
    EXPECT_EQ(ShownCurrent(form.single), -1);
    EXPECT_EQ(form.singleClicks, 0);
}

TEST_F(ListBoxViewTest, ProgramChangesOfCurrentAndSelectionShowInTheView) {
    // Row 7 is current but unselected while row 3 is selected, so the view must paint the
    // selection apart from the current row.
    form.multi.SetCurrent(7);
    form.multi.SetSelected(3, true);
    ExpectViewMatchesList(form.multi);
    // Unselecting a row that was never selected must leave the view as it was.
    form.multi.SetSelected(7, false);
    ExpectViewMatchesList(form.multi);

    form.multi.RemoveItem(3);  // a row above the current one: the current row moves up
    // The current row 7 has become 6, and the removed row was the only selected one.
    ExpectViewMatchesList(form.multi);
    form.multi.RemoveItem(6);  // the current row itself: no current row is left
    EXPECT_EQ(form.multi.Current(), -1);
    ExpectViewMatchesList(form.multi);

    form.single.SetCurrent(1);
    // Clearing the current row with -1 must clear the view's current index too.
    form.single.SetCurrent(-1);
    ExpectViewMatchesList(form.single);
}

TEST_F(ListBoxViewTest, ARebuildIsOneModelResetAndSingleChangesAreRowSignals) {
    ListBoxModel& model = ViewOf(form.multi).Model();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    {
        // While the guard returned by BatchRows lives, Clear and the 500 adds send no row signals.
        // The end of the block yields the single reset counted below.
        auto batch = form.multi.BatchRows();
        form.multi.Clear();
        for (int i = 0; i < 500; ++i) {
            form.multi.AddItem(u"item", i);
        }
    }
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model.rowCount(), 500);

    // The fourth argument, true, marks "b" as selected, and the view must show that after the
    // reset.
    std::vector<ListRow> rows = {ListRow(u"a"), ListRow(u"b", 0, {}, true), ListRow(u"c")};
    // ReplaceRows is a rebuild on its own, taking the reset count from 1 to 2.
    form.multi.ReplaceRows(rows);
    EXPECT_EQ(resets.count(), 2);
    ExpectViewMatchesList(form.multi);  // the kept selected flag shows after the reset

    // The rows go a,b,c → a,new,b,c → new,b,c → renamed,b,c. Each step is one row signal and no
    // reset.
    form.multi.InsertItem(1, u"new");
    form.multi.RemoveItem(0);
    form.multi.SetRowText(0, u"renamed");
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(removals.count(), 1);
    EXPECT_GE(changes.count(), 1);
    ExpectViewMatchesList(form.multi);
}

TEST_F(ListBoxViewTest, SelectedRowsArePaintedInTheHighlightColourAlsoWithoutFocus) {
    // With focus elsewhere, the list paints with the palette's Inactive group, which the expected
    // colours below use.
    view.widgetFor(form.text)->setFocus();  // the list is not the focus widget
    form.multi.SetSelected(2, true);
    ListBoxView& listView = ViewOf(form.multi);
    // Grabs the viewport as painted so real pixel colours can be read.
    const QImage picture = listView.viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        const QRect rect = listView.visualRect(listView.model()->index(row, 0));
        // Samples two pixels in from the row's right edge at mid-height, away from the text drawn
        // at the left.
        return picture.pixelColor(rect.right() - 2, rect.center().y());
    };
    EXPECT_EQ(colourAt(2), listView.palette().color(QPalette::Inactive, QPalette::Highlight));
    EXPECT_EQ(colourAt(3), listView.palette().color(QPalette::Inactive, QPalette::Base));
}

TEST_F(ListBoxViewTest, SelectingTenThousandRowsOneByOneStaysQuick) {
    // Loads 10000 identical rows in one reset.
    std::vector<ListRow> rows(10000, ListRow(u"row"));
    form.multi.ReplaceRows(rows);
    QElapsedTimer timer;
    timer.start();
    for (int32_t r = 0; r < 10000; ++r) {
        form.multi.SetSelected(r, true);
    }
    // Unselects the even rows, so the odd rows stay selected: 9999 is painted selected and 9998 is
    // not.
    for (int32_t r = 0; r < 10000; r += 2) {
        form.multi.SetSelected(r, false);
    }
    // Flushes the queued repaints so their cost counts in the elapsed time.
    QCoreApplication::processEvents();
    // Row by row through a selection model took tens of seconds; one repaint per row is fast.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(ViewOf(form.multi).ShowsSelected(9999));
    EXPECT_FALSE(ViewOf(form.multi).ShowsSelected(9998));
}

TEST_F(ListBoxViewTest, TakingTheFocusDoesNotGiveTheListACurrentRow) {
    ListBoxView& listView = ViewOf(form.single);
    QWidget* text = view.widgetFor(form.text);
    text->setFocus();
    // Tab focus is the reason under which Qt's item views may pick a current row on their own; the
    // list must still have none.
    listView.setFocus(Qt::TabFocusReason);
    // Lets the focus-in event be delivered before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.single.Current(), -1);
    EXPECT_EQ(ShownCurrent(form.single), -1);
}

TEST_F(ListBoxViewTest, TheModelCarriesTheRowsItemDataKeyAndSelectedFlag) {
    // Builds one row with item data 7 and a key wider than 32 bits, which is why it is read back
    // below with toLongLong.
    form.single.ReplaceRows({ListRow(u"U1-3", 7, 0x200000003)});
    // In a single-select list, making row 0 current also selects it, so SelectedRole reads true.
    form.single.SetCurrent(0);
    const QModelIndex index = ViewOf(form.single).model()->index(0, 0);
    EXPECT_EQ(index.data(ListBoxModel::ItemDataRole).toInt(), 7);
    EXPECT_EQ(index.data(ListBoxModel::ItemKeyRole).toLongLong(), 0x200000003);
    EXPECT_TRUE(index.data(ListBoxModel::SelectedRole).toBool());
}

TEST_F(ListBoxViewTest, ADisabledListTakesNoClicks) {
    // With the list disabled, the click reaches no handler and selects nothing.
    form.multi.SetEnabled(false);
    ClickRow(view, form.multi, 0);
    EXPECT_TRUE(form.multi.SelectedRows().empty());
    EXPECT_EQ(form.multiClicks, 0);
}

}  // namespace
}  // namespace kavrel
