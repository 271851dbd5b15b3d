// formMain on real widgets: the whole control table in place, and the handlers reached through
// the widgets as a user reaches them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/unicode.h"
#include "qt/twips.h"
#include "qt_test_support.h"
#include "support/document_builders.h"
#include "support/list_rows.h"
#include "support/main_window_fixture.h"

namespace kavrel::test {
namespace {

using qt_test::ClickRow;
using qt_test::WidgetOf;

// Reads the display text of each row from the model the view actually shows, for comparison with
// the ListBox's own RowTexts.
std::vector<std::u16string> ShownRows(FormView& view, const ListBox& list) {
    std::vector<std::u16string> rows;
    QAbstractItemModel* model = view.listViewFor(list)->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        rows.push_back(model->index(r, 0).data().toString().toStdU16String());
    }
    return rows;
}

// form, document and platform come from MainWindowFixture. SetUp shows the window first because
// several checks read visibility and focus.
class MainWindowViewTest : public MainWindowFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(qt_test::ShowAndWait(view)); }

    // Types through the QLineEdit as a user would. selectAll comes first so the keys replace what
    // the box held, such as the "0" in the free-pin box, instead of appending to it.
    void Type(const TextBox& box, const QString& text) {
        auto* edit = WidgetOf<QLineEdit>(view, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Declared in the derived class, so it is built after the fixture's form exists.
    FormView view{form, FormView::WindowKind::Main};
};

// Checks every control of the form against the widget or menu action built for it.
TEST_F(MainWindowViewTest, EveryControlIsBuiltAtItsPixelPlace) {
    // 884 × 621 pixels is the design client area of 13260 × 9315 twips at 15 twips a pixel.
    EXPECT_EQ(view.ClientArea()->size(), QSize(884, 621));
    EXPECT_EQ(view.Window()->windowTitle(), QStringLiteral("Kavrel"));
    int checked = 0;
    for (Control* control : form.Controls()) {
        // Menu items get a QAction, not a widget, so only the action's existence is checked for
        // them.
        if (control->Kind() == ControlKind::MenuItem) {
            EXPECT_NE(view.actionFor(static_cast<MenuItem&>(*control)), nullptr)
                << Utf16ToUtf8(control->Name());
            continue;
        }
        QWidget* widget = view.widgetFor(*control);
        ASSERT_NE(widget, nullptr);
        const std::string name = widget->objectName().toStdString();
        // A control in a container must sit in that container's widget; any other control sits
        // directly in the client area.
        QWidget* expectedParent = control->Container() != nullptr
                                      ? view.widgetFor(*control->Container())
                                      : view.ClientArea();
        EXPECT_EQ(widget->parentWidget(), expectedParent) << name;
        if (control->Kind() != ControlKind::Line) {
            EXPECT_EQ(widget->geometry(), ToPixelRect(control->Geometry())) << name;
        }
        // isVisibleTo tells whether the widget would show whenever the window does, and that must
        // equal the control's Visible flag.
        EXPECT_EQ(widget->isVisibleTo(view.Window()), control->Visible()) << name;
        ++checked;
    }
    // A floor on the count, so an empty or shortened control list cannot pass the loop unnoticed.
    EXPECT_GT(checked, 80);
    // A few places worked out by hand: twips / 15.
    EXPECT_EQ(view.widgetFor(form.lstChip)->geometry(), QRect(8, 32, 153, 472));
    // For example, 57 × 25 pixels is 855 × 375 twips.
    EXPECT_EQ(view.widgetFor(form.cmdNetMove(1))->geometry(), QRect(72, 332, 57, 25));
    EXPECT_EQ(view.widgetFor(form.frmNet)->geometry(), QRect(744, 24, 137, 441));
    EXPECT_FALSE(view.widgetFor(form.cmdChipJump(0))->isVisible());
    // The line break in the caption comes through as a QString newline.
    EXPECT_EQ(WidgetOf<QPushButton>(view, form.cmdAddChipToNet(2))->text(),
              QStringLiteral("ピンを\nNCに登録"));
}

TEST_F(MainWindowViewTest, ListsAndJumpButtonsUseTheFixedPitchFont) {
    for (const ListBox* list : {&form.lstChip, &form.lstChipPin, &form.lstNetPin, &form.lstNet}) {
        const QFont font = view.widgetFor(*list)->font();
        // Whatever face is picked, the size stays at the requested 9 points.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
        // One of the Japanese fixed-pitch faces (fontconfig calls them dual-width, not
        // monospaced), else the system's fixed font.
        const QString family = QFontInfo(font).family();
        bool requested = false;
        // The check passes if the resolved family is any one of the faces the spec asks for.
        for (const std::u16string& wanted : FontSpec::JapaneseFixed(9.0).families) {
            requested = requested || family == QString::fromStdU16String(wanted);
        }
        EXPECT_TRUE(requested || QFontInfo(font).fixedPitch()) << family.toStdString();
    }
    // The jump buttons use a larger 9.75-point size than the lists.
    EXPECT_DOUBLE_EQ(view.widgetFor(form.cmdChipJump(1))->font().pointSizeF(), 9.75);
    // Full-width characters are exactly two half-width ones wide, so the row columns line up.
    const QFontMetrics metrics(view.widgetFor(form.lstChip)->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("部")),
              2 * metrics.horizontalAdvance(QStringLiteral("0")));
}

TEST_F(MainWindowViewTest, StartUpStateShowsInTheWidgets) {
    EXPECT_EQ(ShownRows(view, form.lstChip), RowTexts(form.lstChip));
    EXPECT_EQ(ShownRows(view, form.lstNet), RowTexts(form.lstNet));
    // Before any document is loaded, the chip list shows a single row.
    EXPECT_EQ(ShownRows(view, form.lstChip).size(), 1u);
    EXPECT_TRUE(WidgetOf<QRadioButton>(view, form.optShowUsedPin(1))->isChecked());
    EXPECT_FALSE(WidgetOf<QRadioButton>(view, form.optShowUsedPin(0))->isChecked());
    EXPECT_TRUE(WidgetOf<QCheckBox>(view, form.chkNetSort)->isChecked());
    EXPECT_EQ(WidgetOf<QLineEdit>(view, form.txtFreePin)->text(), QStringLiteral("0"));
    // The chip list holds keyboard focus when the window first shows.
    EXPECT_EQ(view.Window()->focusWidget(), view.widgetFor(form.lstChip));
}

TEST_F(MainWindowViewTest, ClickingChipRowsFillsThePinListThroughTheHandler) {
    Document loaded;
    loaded.Chips = {UnconnectedChip(u"U1", 3), UnconnectedChip(u"U2", 2)};
    // Loads two chips with 3 and 2 pins. The chip list then has 3 rows, with U1 at row 1 and U2 at
    // row 2.
    ShowDocument(std::move(loaded));
    ASSERT_EQ(form.lstChip.RowCount(), 3);

    // Spies on the pin list's model to show that it is rebuilt by resets and not by row inserts.
    QSignalSpy resets(&view.listViewFor(form.lstChipPin)->Model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&view.listViewFor(form.lstChipPin)->Model(),
                       &QAbstractItemModel::rowsInserted);
    // Clears row 0 so the pin counts below come from the clicked chips alone: 3 for U1, then 3 + 2
    // = 5 with U2 added.
    form.lstChip.SetSelected(0, false);
    ClickRow(view, form.lstChip, 1);  // U1
    EXPECT_TRUE(form.lstChip.IsSelected(1));
    EXPECT_EQ(form.lstChipPin.RowCount(), 3);
    EXPECT_EQ(ShownRows(view, form.lstChipPin), RowTexts(form.lstChipPin));
    ClickRow(view, form.lstChip, 2);  // U2 as well
    EXPECT_EQ(form.lstChipPin.RowCount(), 5);
    EXPECT_EQ(ShownRows(view, form.lstChipPin), RowTexts(form.lstChipPin));
    EXPECT_EQ(inserts.count(), 0);  // rebuilds come as resets, never row by row
    EXPECT_GE(resets.count(), 2);

    // The pin list takes clicks too: row 4, the last of the five, ends up the only selected row.
    ClickRow(view, form.lstChipPin, 4);
    EXPECT_EQ(form.lstChipPin.SelectedRows(), (std::vector<int32_t>{4}));
}

TEST_F(MainWindowViewTest, TypedChipIsAddedByTheButton) {
    // Types a chip name and its pin count into the first pair of boxes, then presses the matching
    // add button.
    Type(form.txtChip(0), QStringLiteral("U1"));
    Type(form.txtPinNum(0), QStringLiteral("14"));
    EXPECT_EQ(form.txtChip(0).Text(), u"U1");
    QTest::mouseClick(view.widgetFor(form.cmdChipAdd(0)), Qt::LeftButton);
    ASSERT_EQ(form.lstChip.RowCount(), 2);
    EXPECT_EQ(ShownRows(view, form.lstChip), RowTexts(form.lstChip));
    // The free-pin box now shows the 14 pins of the chip just added.
    EXPECT_EQ(WidgetOf<QLineEdit>(view, form.txtFreePin)->text(), QStringLiteral("14"));
    // No message box was raised along the way.
    EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(MainWindowViewTest, EnterInTheNetNameBoxAddsTheNet) {
    Type(form.txtNetAdd, QStringLiteral("GND"));
    // Return in the name box alone adds the net, and the first net is numbered 1, so it is read
    // back as NetAt(1).
    QTest::keyClick(view.widgetFor(form.txtNetAdd), Qt::Key_Return);
    ASSERT_EQ(document.NetCount(), 1);
    EXPECT_EQ(document.NetAt(1).Name, u"GND");
    EXPECT_EQ(ShownRows(view, form.lstNet), RowTexts(form.lstNet));
}

TEST_F(MainWindowViewTest, TheMenuBarCarriesTheFileEditAndHelpMenus) {
    // The main window kind is built on a QMainWindow, whose menu bar holds exactly the three top
    // menus.
    QMenuBar* bar = static_cast<QMainWindow*>(view.Window())->menuBar();
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(bar->actions().at(1)->text(), QStringLiteral("編集(&E)"));
    EXPECT_EQ(bar->actions().at(2)->text(), QStringLiteral("ヘルプ(&H)"));
    const QAction* undo = view.actionFor(form.mnEditUndo);
    EXPECT_FALSE(undo->isEnabled());
    // Undo starts disabled and answers to Ctrl+Z; redo answers to both Ctrl+Y and Ctrl+Shift+Z.
    EXPECT_EQ(undo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))}));
    EXPECT_EQ(view.actionFor(form.mnEditRedo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // The separator menu item becomes a separator action with empty text.
    EXPECT_TRUE(view.actionFor(form.mnFileBar1)->isSeparator());
    EXPECT_TRUE(view.actionFor(form.mnFileBar1)->text().isEmpty());
    EXPECT_EQ(view.actionFor(form.mnFileSaveAs)->text(), QStringLiteral("名前をつけて保存(&A)..."));
}

TEST_F(MainWindowViewTest, TheWindowGrowsWithItsListsAndNeverShrinksBelowTheDesign) {
    QWidget* window = view.Window();
    // The maximize button is offered, so the window is allowed to grow.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QSize design = window->size();
    const QRect chipList = view.widgetFor(form.lstChip)->geometry();
    const QRect chipFrame = view.widgetFor(form.frmChip)->geometry();

    // Resizes to 200 pixels wider and 100 taller than the design.
    window->resize(design + QSize(200, 100));
    QTest::qWait(20);
    // 884 + 200 = 1084 and 621 + 100 = 721 pixels. The form sees the same size in twips, for
    // example 1084 × 15 = 16260.
    EXPECT_EQ(view.ClientArea()->size(), QSize(1084, 721));
    EXPECT_EQ(form.ClientWidth(), 1084 * 15);
    EXPECT_EQ(form.ClientHeight(), 721 * 15);
    // The chip list grows by the extra 100 pixels of height only. The chip frame keeps its size
    // and moves 100 right and 100 down.
    EXPECT_EQ(view.widgetFor(form.lstChip)->geometry(), chipList.adjusted(0, 0, 0, 100));
    EXPECT_EQ(view.widgetFor(form.frmChip)->geometry(), chipFrame.translated(100, 100));

    // Smaller than the design: the window stops at the design size.
    window->resize(design - QSize(300, 200));
    QTest::qWait(20);
    // Asked for 300 × 200 less, the client area stays at 884 × 621 and both widgets return to
    // their design places.
    EXPECT_EQ(view.ClientArea()->size(), QSize(884, 621));
    EXPECT_EQ(view.widgetFor(form.lstChip)->geometry(), chipList);
    EXPECT_EQ(view.widgetFor(form.frmChip)->geometry(), chipFrame);
}

TEST_F(MainWindowViewTest, RecentFilesAreASubmenuOfTheFileMenu) {
    // The recent-files item is a submenu, and with nothing stored its entry starts disabled.
    QMenu* recent = view.menuFor(form.mnFileRecent);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->title(), QStringLiteral("最近使ったファイル(&R)"));
    EXPECT_FALSE(view.actionFor(form.mnFileRecent)->isEnabled());
    // Eight entry actions exist before any path is stored.
    ASSERT_EQ(recent->actions().size(), 8);

    platform.StoreList(u"recent-files", {u"/boards/a.KVR", u"/boards/b.KVR"});
    // After two paths are stored the menu is refreshed by hand, which enables its entry.
    form.RefreshRecentFilesMenu();
    EXPECT_TRUE(view.actionFor(form.mnFileRecent)->isEnabled());
    // Each entry gets an "&1"-style mnemonic number before its path. Only as many entries are
    // visible as there are stored paths, here two.
    EXPECT_EQ(recent->actions().at(0)->text(), QStringLiteral("&1 /boards/a.KVR"));
    EXPECT_TRUE(recent->actions().at(1)->isVisible());
    EXPECT_FALSE(recent->actions().at(2)->isVisible());
}

TEST_F(MainWindowViewTest, ExitClosesTheWindowWithoutAQuestion) {
    Document loaded;
    loaded.Chips = {UnconnectedChip(u"U1", 3)};
    ShowDocument(std::move(loaded));
    QSignalSpy closed(&view, &FormView::closed);
    // Triggered as a menu choice would be. Even with a loaded document, the window closes at once,
    // emits closed a single time and raises no message.
    view.actionFor(form.mnFileExit)->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(view.Window()->isVisible());
    EXPECT_FALSE(form.IsShown());
    EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
}  // namespace kavrel::test
