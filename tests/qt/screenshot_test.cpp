// Pictures of the windows with a real document in them, for looking at the layout by eye
// (columns of the list rows, captions, nothing overlapping). Runs only when asked:
//   KAVREL_SCREENSHOT_DIR=/some/folder qt_tests --gtest_filter='Screenshot*'
// writes main.png, main-grown.png, menu-recent.png, text.png, about.png and check.png there.
#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/document.h"
#include "qt/child_window_host.h"
#include "qt_test_support.h"
#include "support/document_builders.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::test {
namespace {

// Answers from the script, child windows on real widgets.
class ScriptedQtPlatform : public ScriptedPlatform {
  public:
    // Modal child windows go to the ChildWindowHost instead of the script, so they appear as real
    // widgets the test can grab; the other calls are still answered by ScriptedPlatform.
    void ShowModal(Form& child) override { children.ShowModal(child); }
    ChildWindowHost children;
};

// Chips are pushed in this order: C1001, C1002, C1003, CN1, R12, U1 and U2_POWERSUPPLY, so
// Chips[3] is CN1, Chips[4] is R12 and Chips[5] is U1.
Document SampleDocument() {
    Document document;
    for (const char16_t* name : {u"C1001", u"C1002", u"C1003"}) {
        document.Chips.push_back(UnconnectedChip(name, 2));
    }
    document.Chips.push_back(UnconnectedChip(u"CN1", 10));
    document.Chips.push_back(UnconnectedChip(u"R12", 2));
    document.Chips.push_back(UnconnectedChip(u"U1", 14));
    document.Chips.push_back(ChipWithPinsOn(u"U2_POWERSUPPLY", 5, u"VCC"));
    document.Chips[0].Pins[0].NetName = u"GND";
    document.Chips[1].Pins[0].NetName = u"GND";
    // Chips[5].Pins[13] is the last of U1's 14 pins, and Chips[3].Pins[9] is the last of CN1's 10;
    // U1's third pin (index 2) and R12's first pin share the net U1-3.
    document.Chips[5].Pins[6].NetName = u"GND";
    document.Chips[5].Pins[13].NetName = u"VCC";
    document.Chips[5].Pins[2].NetName = u"U1-3";
    document.Chips[4].Pins[0].NetName = u"U1-3";
    document.Chips[3].Pins[9].NetName = u"NC";
    // The nets mix a long name, a non-ASCII name and NC, so column widths are tested by eye; U1-3
    // is the only one built with true.
    document.Nets = {Net{u"CLOCK_ENABLE_LONG", false},
                     Net{u"GND", false},
                     Net{u"U1-3", true},
                     Net{u"VCC", false},
                     Net{u"信号線", false},
                     Net{u"NC", false}};
    return document;
}

TEST(Screenshot, WindowsWithADocument) {
    const char* folder = std::getenv("KAVREL_SCREENSHOT_DIR");
    if (folder == nullptr) {
        // GTEST_SKIP returns from the test, so nothing below runs and no folder is touched without
        // the variable.
        GTEST_SKIP() << "set KAVREL_SCREENSHOT_DIR to write the pictures";
    }
    const QDir dir(QString::fromLocal8Bit(folder));
    Document document;
    ScriptedQtPlatform platform;
    FormMain form(document, platform);
    FormView view(form, FormView::WindowKind::Main);
    // The host parents child windows to the main window, so it is given the owner before any child
    // window is opened below.
    platform.children.SetOwner(view.Window());
    ASSERT_TRUE(qt_test::ShowAndWait(view));

    // The document is assigned after the window is shown, and the lists only show it once they are
    // refreshed.
    document = SampleDocument();
    form.RefreshChipList();
    form.RefreshNetList();
    form.lstNet.SetCurrent(2);
    qt_test::ClickRow(view, form.lstChip, 6);  // U1
    qt_test::ClickRow(view, form.lstChipPin, 2);
    form.txtNetAdd.SetText(u"N0002");
    // The short waits let Qt process pending layout and paint events before grab() takes the
    // picture.
    QTest::qWait(50);
    EXPECT_TRUE(view.Window()->grab().save(dir.filePath(QStringLiteral("main.png"))));
    const QSize design = view.Window()->size();
    // The window grows by 300 by 200 pixels to show how the layout stretches, then is set back so
    // that the later pictures keep the design size.
    view.Window()->resize(design + QSize(300, 200));
    QTest::qWait(50);
    EXPECT_TRUE(view.Window()->grab().save(dir.filePath(QStringLiteral("main-grown.png"))));
    view.Window()->resize(design);
    QTest::qWait(50);

    // One path has non-ASCII folders and the other an ampersand, which Qt menus treat as a
    // mnemonic marker.
    platform.StoreList(u"recent-files", {u"/home/user/基板/mcu_board.KVR", u"/home/user/R&D.KVR"});
    form.RefreshRecentFilesMenu();
    QMenu* file = view.menuFor(form.mnFile);
    file->popup(view.Window()->mapToGlobal(QPoint(0, 20)));
    QMenu* recent = view.menuFor(form.mnFileRecent);
    // The submenu opens at the File menu's top right corner, so that both menus can be drawn side
    // by side.
    recent->popup(file->geometry().topRight());
    QTest::qWait(50);
    // Popup menus are separate windows that a grab of the main window would miss; each is rendered
    // into one pixmap, with the submenu offset by the File menu's width.
    QPixmap menus(file->width() + recent->width(), std::max(file->height(), recent->height()));
    menus.fill(Qt::white);
    file->render(&menus);
    recent->render(&menus, QPoint(file->width(), 0));
    EXPECT_TRUE(menus.save(dir.filePath(QStringLiteral("menu-recent.png"))));
    recent->hide();
    file->hide();

    // The answers are queued before trigger() because the export asks its questions while the
    // trigger runs, and they are taken in queue order.
    platform.QueueAnswer(MessageResult::Yes);  // export although pins are unassigned
    platform.QueueAnswer(MessageResult::No);   // keep the automatic names
    view.actionFor(form.mnFileExport)->trigger();
    FormView* text = platform.children.ViewOf(*form.ChildWindow(u"formText"));
    ASSERT_NE(text, nullptr);
    QTest::qWait(50);
    EXPECT_TRUE(text->Window()->grab().save(dir.filePath(QStringLiteral("text.png"))));
    // Each child window is closed before the next command, so only one child window is open at a
    // time.
    text->Window()->close();

    view.actionFor(form.mnHelpVersion)->trigger();
    FormView* about = platform.children.ViewOf(*form.ChildWindow(u"frmAbout"));
    ASSERT_NE(about, nullptr);
    QTest::qWait(50);
    EXPECT_TRUE(about->Window()->grab().save(dir.filePath(QStringLiteral("about.png"))));
    about->Window()->close();

    // Command8 is pressed through the control itself rather than a Qt mouse click.
    form.Command8.UserPress();
    FormView* check = platform.children.ViewOf(*form.ChildWindow(u"frmNetCheck"));
    ASSERT_NE(check, nullptr);
    QTest::qWait(50);
    EXPECT_TRUE(check->Window()->grab().save(dir.filePath(QStringLiteral("check.png"))));
    check->Window()->close();
}

}  // namespace
}  // namespace kavrel::test
