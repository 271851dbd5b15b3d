// Child windows: shown as window-modal dialogs of the main window through the Qt platform
// services, without a nested event loop, and closed by their buttons, Enter/Escape or the title
// bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "model/document.h"
#include "qt/qt_platform_services.h"
#include "qt/twips.h"
#include "qt_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/check/frm_net_check.h"
#include "ui/main/form_main.h"
#include "ui/text_view/form_text.h"

namespace kavrel {
namespace {

using qt_test::WidgetOf;

// The members are constructed in declaration order, which matches their needs: FormMain takes the
// document and the platform, and the main view takes the form.
class ChildWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The main window is registered before it is shown, so child dialogs can be parented to
        // it.
        platform.SetMainWindow(view.Window());
        ASSERT_TRUE(qt_test::ShowAndWait(view));
    }

    // Opens the child window through its menu command; the command returns at once.
    FormView* Open(MenuItem& item, std::u16string_view name) {
        // Triggering runs the menu item's handler. The child is shown without a nested event loop,
        // so the call returns with the dialog open. The child form is then looked up by name and
        // mapped to its view, giving null if either is missing.
        view.actionFor(item)->trigger();
        Form* child = form.ChildWindow(name);
        return child == nullptr ? nullptr : platform.ChildWindows().ViewOf(*child);
    }

    Document document;
    QtPlatformServices platform;
    FormMain form{document, platform};
    FormView view{form, FormView::WindowKind::Main};
};

TEST_F(ChildWindowTest, TheVersionWindowOpensWindowModalAndOkClosesIt) {
    FormView* about = Open(form.mnHelpVersion, u"frmAbout");
    ASSERT_NE(about, nullptr);
    auto* dialog = qobject_cast<QDialog*>(about->Window());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Window-modal blocks only the parent main window, not the whole application.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), view.Window());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kavrelのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_TRUE(form.IsChildWindowShown());

    auto& frm = static_cast<FrmAbout&>(*about->ViewedForm());
    EXPECT_EQ(WidgetOf<QLabel>(*about, frm.lblTitle)->text(),
              QStringLiteral("Kavrel   Version 1.0.4"));
    EXPECT_FALSE(WidgetOf<QLabel>(*about, frm.picIcon)->pixmap().isNull());

    // The OK click hides the dialog and clears the main form's record of a shown child.
    QTest::mouseClick(about->widgetFor(frm.cmdOK), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(form.IsChildWindowShown());
}

TEST_F(ChildWindowTest, EnterAndEscapePressTheDefaultAndCancelButton) {
    // Open shows the version window anew on each pass, so each key is tried on a freshly opened
    // dialog.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        FormView* about = Open(form.mnHelpVersion, u"frmAbout");
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(about->Window()->isVisible());
        QTest::keyClick(about->Window(), key);
        EXPECT_FALSE(about->Window()->isVisible()) << key;
        EXPECT_FALSE(form.IsChildWindowShown());
    }
}

TEST_F(ChildWindowTest, TheFindingsAreReadOnlyAndEscapeClosesThem) {
    // One net with a single connected pin yields exactly one warning and no errors.
    document.Nets = {Net{u"A", false}};
    document.Chips = {Chip{u"U1", {{u"1", u"A"}}, false}};
    // The check is started by clicking the button widget rather than through a menu action.
    QTest::mouseClick(view.widgetFor(form.Command8), Qt::LeftButton);
    Form* child = form.ChildWindow(u"frmNetCheck");
    ASSERT_NE(child, nullptr);
    FormView* findings = platform.ChildWindows().ViewOf(*child);
    ASSERT_NE(findings, nullptr);
    auto& frm = static_cast<FrmNetCheck&>(*child);
    auto* editor = WidgetOf<QTextEdit>(*findings, frm.txtFindings);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(editor->toPlainText(),
              QStringLiteral("エラー 0件、警告 1件、情報 0件\n"
                             "警告: ネット「A」のピンは「U1-1」の1本だけです。\n"));
    QTest::keyClick(findings->Window(), Qt::Key_Escape);
    EXPECT_FALSE(findings->Window()->isVisible());
    EXPECT_FALSE(form.IsChildWindowShown());
}

TEST_F(ChildWindowTest, TheTitleBarClosesTheChildForm) {
    FormView* about = Open(form.mnHelpVersion, u"frmAbout");
    ASSERT_NE(about, nullptr);
    about->Window()->close();
    // Closing by the title bar reaches the form, which then reports itself not shown.
    EXPECT_FALSE(form.ChildWindow(u"frmAbout")->IsShown());
    EXPECT_FALSE(about->Window()->isVisible());
}

TEST_F(ChildWindowTest, TheTextViewIsResizableAndItsLayoutFollowsTheUser) {
    FormView* text = Open(form.mnFileExport, u"formText");  // empty document: no question
    ASSERT_NE(text, nullptr);
    auto& formText = static_cast<FormText&>(*text->ViewedForm());
    QWidget* dialog = text->Window();
    EXPECT_EQ(dialog->size(),
              ToPixelSize(FormText::kDesignClientWidth, FormText::kDesignClientHeight));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kavrel テキストビュー"));
    ASSERT_NE(WidgetOf<QTextEdit>(*text, formText.txtNet), nullptr);

    // processEvents lets the resize reach the form. Its client size is in twips, at 15 per pixel:
    // 700 px gives 10500.
    dialog->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(formText.ClientWidth(), 700 * 15);
    EXPECT_EQ(formText.ClientHeight(), 500 * 15);
    // The text fills the width above the panel, as the window's resize step lays it out.
    EXPECT_EQ(text->widgetFor(formText.txtNet)->geometry(),
              ToPixelRect(formText.txtNet.Geometry()));
    // The text box keeps the full 700-pixel width of the resized dialog.
    EXPECT_EQ(text->widgetFor(formText.txtNet)->width(), 700);

    QTest::mouseClick(text->widgetFor(formText.cmdCancel), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(formText.IsShown());
}

TEST_F(ChildWindowTest, AChildShownAgainAfterClosingOpensAgain) {
    FormView* first = Open(form.mnHelpVersion, u"frmAbout");
    ASSERT_NE(first, nullptr);
    first->Window()->close();
    FormView* second = Open(form.mnHelpVersion, u"frmAbout");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Window()->isVisible());
    EXPECT_EQ(second->Window()->windowTitle(), QStringLiteral("Kavrelのﾊﾞｰｼﾞｮﾝ情報"));
    second->Window()->close();
}

TEST_F(ChildWindowTest, ADestroyedChildFormTakesItsWindowAlong) {
    // QPointer turns null once the widget is deleted, which shows whether the window died with the
    // form at the end of the block.
    QPointer<QWidget> window;
    {
        FrmAbout child;
        // The child is shown directly through the platform's child windows, with no menu involved.
        platform.ChildWindows().ShowModal(child);
        FormView* childView = platform.ChildWindows().ViewOf(child);
        ASSERT_NE(childView, nullptr);
        window = childView->Window();
        EXPECT_TRUE(window->isVisible());
        child.Close();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(window.isNull());       // gone with its form, not left for later
    QCoreApplication::processEvents();  // the view itself goes once its signal has returned
}

TEST_F(ChildWindowTest, ClosingTheMainWindowClosesAnOpenChild) {
    FormView* about = Open(form.mnHelpVersion, u"frmAbout");
    ASSERT_NE(about, nullptr);
    // Closing the main form also hides the open child, besides its own window.
    form.Close();
    EXPECT_FALSE(about->Window()->isVisible());
    EXPECT_FALSE(view.Window()->isVisible());
}

}  // namespace
}  // namespace kavrel
