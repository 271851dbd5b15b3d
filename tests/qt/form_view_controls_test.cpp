// Each kind of control on its widget: placement, captions, values both ways, the user's actions.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <string>
#include <utility>
#include <vector>

#include "qt/font_resolver.h"
#include "qt/text_box_binding.h"
#include "qt/twips.h"
#include "qt_test_support.h"
#include "ui/controls/key_codes.h"

namespace kavrel {
namespace {

using qt_test::SampleForm;
using qt_test::WidgetOf;

// Each test gets a SampleForm viewed as a main window, shown and waited for before the test body
// runs.
class FormViewControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(qt_test::ShowAndWait(view)); }

    SampleForm form;
    FormView view{form, FormView::WindowKind::Main};
};

TEST_F(FormViewControlsTest, WidgetsSitAtTheirTwipPlacesInsideTheirContainers) {
    // Control geometry is in twips at 15 per pixel. For example, {0, 0, 1500, 750} gives a 100 by
    // 50 pixel widget.
    EXPECT_EQ(view.ClientArea()->size(), QSize(400, 300));
    EXPECT_EQ(view.Window()->windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(view.widgetFor(form.multi)->geometry(), QRect(8, 8, 100, 160));
    EXPECT_EQ(view.widgetFor(form.button)->geometry(), QRect(112, 176, 73, 33));
    EXPECT_EQ(view.widgetFor(form.multi)->parentWidget(), view.ClientArea());
    // A control inside the frame gets the frame's widget as its parent, so the twip place is
    // relative to the frame.
    EXPECT_EQ(view.widgetFor(form.check)->parentWidget(), view.widgetFor(form.frame));
    EXPECT_EQ(view.widgetFor(form.options(2))->geometry(), QRect(8, 80, 80, 17));
    // A horizontal line is one pixel high and spans its ends.
    EXPECT_EQ(view.widgetFor(form.line)->geometry(), QRect(200, 120, 180, 1));

    form.button.SetGeometry({0, 0, 1500, 750});
    EXPECT_EQ(view.widgetFor(form.button)->geometry(), QRect(0, 0, 100, 50));
    // A Qt widget turns hidden when its parent changes, so this checks the moved label is visible
    // again in its new container.
    form.label.SetContainer(&form.frame);
    EXPECT_EQ(view.widgetFor(form.label)->parentWidget(), view.widgetFor(form.frame));
    EXPECT_TRUE(view.widgetFor(form.label)->isVisible());
}

TEST_F(FormViewControlsTest, CaptionsShowWithOneLineBreakPerCrLf) {
    // Each CR LF pair in a caption becomes one "\n" in the widget.
    EXPECT_EQ(WidgetOf<QPushButton>(view, form.button)->text(), QStringLiteral("実行\nする"));
    EXPECT_EQ(WidgetOf<QGroupBox>(view, form.frame)->title(), QStringLiteral("枠"));
    form.label.SetCaption(u"一行目\r\n二行目");
    EXPECT_EQ(WidgetOf<QLabel>(view, form.label)->text(), QStringLiteral("一行目\n二行目"));
    form.SetCaption(u"新しい題");
    EXPECT_EQ(view.Window()->windowTitle(), QStringLiteral("新しい題"));
}

TEST_F(FormViewControlsTest, VisibilityAndEnabledStateFollowTheControls) {
    form.button.SetVisible(false);
    EXPECT_FALSE(view.widgetFor(form.button)->isVisible());
    form.button.SetVisible(true);
    EXPECT_TRUE(view.widgetFor(form.button)->isVisible());
    form.frame.SetEnabled(false);
    // Disabling the frame disables the check box through its parent widget, while the check box
    // control itself keeps its own state.
    EXPECT_FALSE(view.widgetFor(form.check)->isEnabled());  // through its frame
    form.frame.SetEnabled(true);
    form.text.SetEnabled(false);
    EXPECT_FALSE(view.widgetFor(form.text)->isEnabled());
}

TEST_F(FormViewControlsTest, AButtonClickRunsItsHandler) {
    int presses = 0;
    form.button.onClick = [&] { ++presses; };
    QTest::mouseClick(view.widgetFor(form.button), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    form.button.SetEnabled(false);
    // A disabled button's click reaches no handler, so the count stays at 1.
    QTest::mouseClick(view.widgetFor(form.button), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(FormViewControlsTest, TheCheckBoxChangesOnlyThroughItsControl) {
    std::vector<int16_t> seen;
    form.check.onClick = [&] { seen.push_back(form.check.Value()); };
    auto* box = WidgetOf<QCheckBox>(view, form.check);
    // The click is near the left edge, on the indicator, vertically centred.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    EXPECT_EQ(form.check.Value(), 1);
    EXPECT_TRUE(box->isChecked());
    // A value set by the program updates the widget and also runs onClick, so seen records 1 and
    // then 0.
    form.check.SetValue(0);  // the program: the widget follows, the click runs
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 0}));

    // A handler that puts the value back wins over Qt's own toggling.
    form.check.onClick = [&] {
        if (form.check.Value() == 1) {
            form.check.SetValue(0);
        }
    };
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    EXPECT_EQ(form.check.Value(), 0);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(FormViewControlsTest, ChoosingAnOptionUnchoosesTheOthersOfItsGroup) {
    std::vector<int16_t> chosen;
    for (int16_t i = 0; i < form.options.Count(); ++i) {
        // i is captured by value, so each handler records its own index.
        form.options(i).onClick = [&chosen, i] { chosen.push_back(i); };
    }
    auto radio = [&](int16_t i) { return WidgetOf<QRadioButton>(view, form.options(i)); };
    QTest::mouseClick(radio(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(1)->height() / 2));
    // The second click on the already chosen option runs nothing. The programmatic choice of
    // option 2 does run its handler, giving {1, 2}.
    QTest::mouseClick(radio(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(1)->height() / 2));
    form.options(2).SetValue(true);
    EXPECT_EQ(chosen, (std::vector<int16_t>{1, 2}));  // choosing the chosen one runs nothing
    EXPECT_FALSE(radio(0)->isChecked());
    EXPECT_FALSE(radio(1)->isChecked());
    EXPECT_TRUE(radio(2)->isChecked());
    // Qt's auto-exclusive radio buttons do not uncheck the checked one by themselves, yet the test
    // expects all three shown unchecked.
    form.options(2).SetValue(false);  // a group with nothing chosen shows nothing chosen
    EXPECT_FALSE(radio(2)->isChecked());
}

TEST_F(FormViewControlsTest, TextGoesBothWaysWithoutEcho) {
    auto* edit = WidgetOf<QLineEdit>(view, form.text);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Each typed key reaches the control's Text(), and a program SetText shows in the widget.
    QTest::keyClicks(edit, "U1-3");
    EXPECT_EQ(form.text.Text(), u"U1-3");
    form.text.SetText(u"GND");
    EXPECT_EQ(edit->text(), QStringLiteral("GND"));

    // A long text is shown whole.
    const std::u16string longText(40000, u'x');
    // 40000 characters, beyond the int16 range, must reach the widget uncut.
    form.text.SetText(longText);
    EXPECT_EQ(edit->text().size(), 40000);

    // Typing into a locked box changes nothing.
    form.text.SetText(u"GND");
    // On a locked box the key is lost in both the widget and the control.
    form.text.SetLocked(true);
    QTest::keyClicks(edit, "X");
    EXPECT_EQ(form.text.Text(), u"GND");
    EXPECT_EQ(edit->text(), QStringLiteral("GND"));
}

TEST_F(FormViewControlsTest, AMultiLineBoxKeepsCrLfInTheControlAndShowsLines) {
    auto* memo = WidgetOf<QTextEdit>(view, form.memo);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    form.memo.SetText(u"A[U1-1]\r\nB[U1-2]\r\n");
    // The widget holds bare "\n" line ends while the control keeps CR LF, including for a line
    // ended by the user's Return.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("A[U1-1]\nB[U1-2]\n"));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "C");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(form.memo.Text(), u"A[U1-1]\r\nB[U1-2]\r\nC\r\n");

    // A box that stops being multi-line gets a line editor in the same place.
    form.memo.SetMultiLine(false);
    auto* line = WidgetOf<QLineEdit>(view, form.memo);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), ToPixelRect(form.memo.Geometry()));
    EXPECT_TRUE(line->isVisible());
}

TEST_F(FormViewControlsTest, ALongTextShowsAtOnceAndFillsInWhileIdleReadOnlyUntilWhole) {
    auto* memo = WidgetOf<QTextEdit>(view, form.memo);
    ASSERT_NE(memo, nullptr);
    std::u16string text;
    QString shown;
    // 6000 lines are too many to show in one step, so the fill must continue while idle.
    for (int i = 0; i < 6000; ++i) {
        const std::string line = "N" + std::to_string(i) + "[U" + std::to_string(i) + "-1]";
        text += std::u16string(line.begin(), line.end()) + u"\r\n";
        shown += QString::fromStdString(line) + QLatin1Char('\n');
    }
    form.memo.SetText(text);
    // The first screens are there at once, the rest is still coming: nobody may type yet.
    EXPECT_TRUE(memo->isReadOnly());
    // The part shown so far is a prefix of the full text, not some other slice of it.
    EXPECT_TRUE(shown.startsWith(memo->toPlainText()));
    EXPECT_LT(memo->toPlainText().size(), shown.size());
    // qWaitFor runs the event loop, letting the idle fill go on until the whole text is there or
    // the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo->toPlainText() == shown; }));
    EXPECT_FALSE(memo->isReadOnly());
    // The text set by the program must leave no undo step for the user.
    EXPECT_FALSE(memo->document()->isUndoAvailable());  // the program's text is no user edit
    // lastBlock is the empty block after the final newline, so the block before it is the last
    // text line.
    const QTextBlock last = memo->document()->lastBlock().previous();
    EXPECT_EQ(last.text(), QStringLiteral("N5999[U5999-1]"));
    EXPECT_EQ(last.blockFormat().lineHeightType(), QTextBlockFormat::LineDistanceHeight);

    // A new text while filling replaces it; a locked box stays read-only after its fill.
    form.memo.SetText(text);
    form.memo.SetText(u"A\r\n");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("A\n"));
    // A locked box stays read-only after its fill ends, instead of being unlocked like the earlier
    // unlocked fill.
    form.memo.SetLocked(true);
    form.memo.SetText(text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo->toPlainText() == shown; }));
    EXPECT_TRUE(memo->isReadOnly());
}

TEST_F(FormViewControlsTest, AMultiLineBoxDrawsUnderscoresAndCommasWithinTheirLine) {
    form.memo.SetFont(FontSpec::JapaneseFixed(9.0));
    auto* memo = WidgetOf<QTextEdit>(view, form.memo);
    ASSERT_NE(memo, nullptr);
    // Set before and after the font: every line gets the gap, also lines the user adds.
    form.memo.SetText(u"A_B\r\nC,D\r\n");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "E_");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "F");
    const QFontMetricsF metrics(memo->font());
    // lowest is how far "_" or "," reaches below the baseline. highest is the tallest glyph among
    // "[", "|" and "あ" above it; tightBoundingRect tops above the baseline are negative, hence the
    // minus.
    const qreal lowest = std::max(metrics.tightBoundingRect(QStringLiteral("_")).bottom(),
                                  metrics.tightBoundingRect(QStringLiteral(",")).bottom());
    const qreal highest = -metrics.tightBoundingRect(QStringLiteral("[|あ")).top();
    QAbstractTextDocumentLayout* layout = memo->document()->documentLayout();
    QTextBlock block = memo->document()->firstBlock();
    // Four blocks: "A_B", "C,D", "E_" and "F".
    ASSERT_EQ(memo->document()->blockCount(), 4);
    for (int i = 0; i + 1 < memo->document()->blockCount(); ++i, block = block.next()) {
        // A block's baseline is its top plus the font ascent; the gap is measured from this line's
        // lowest mark to the next line's highest.
        const qreal baseline = layout->blockBoundingRect(block).top() + metrics.ascent();
        const qreal nextBaseline = layout->blockBoundingRect(block.next()).top() + metrics.ascent();
        // Two free pixel rows at least between the lowest mark of a line and the next line's
        // tallest glyph (with IPAGothic 9 pt and no gap: none or one).
        EXPECT_GE((nextBaseline - highest) - (baseline + lowest), 2.0) << "line " << i;
    }
}

TEST_F(FormViewControlsTest, EnterUpAndDownWithModifiersReachTheKeyDownEvent) {
    std::vector<std::pair<int16_t, int16_t>> keys;
    // The handler receives the key code and the modifier mask as int16 values.
    form.text.onKeyDown = [&](int16_t code, int16_t shift) { keys.emplace_back(code, shift); };
    auto* edit = WidgetOf<QLineEdit>(view, form.text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // Keypad Enter reports the same code as Return, and the keypad modifier adds nothing to the
    // mask.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_A);  // not one of the reported keys
    const std::vector<std::pair<int16_t, int16_t>> expected = {
        {kKeyEnter, 0},
        {kKeyEnter, 0},
        {kKeyUp, kShiftMask},
        {kKeyDown, static_cast<int16_t>(kCtrlMask | kAltMask)}};
    EXPECT_EQ(keys, expected);
}

TEST_F(FormViewControlsTest, AKeyDownHandlerThatRewritesTheTextIsShown) {
    // The handler rewrites the text during the key-down. The test expects the widget to show the
    // new text, with the key's own handling not overwriting it.
    form.text.onKeyDown = [&](int16_t code, int16_t) {
        if (code == kKeyUp) {
            form.text.SetText(u"N0001");
        }
    };
    auto* edit = WidgetOf<QLineEdit>(view, form.text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("N0001"));
    EXPECT_EQ(form.text.Text(), u"N0001");
}

TEST_F(FormViewControlsTest, MenuActionsTriggerTheirItems) {
    int opened = 0;
    form.menuOpen.onClick = [&] { ++opened; };
    QAction* open = view.actionFor(form.menuOpen);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("開く(&O)"));
    // "&O" marks a mnemonic only; it assigns no keyboard shortcut to the action.
    EXPECT_TRUE(open->shortcut().isEmpty());
    EXPECT_TRUE(view.actionFor(form.menuBar)->isSeparator());
    EXPECT_EQ(view.actionFor(form.menu)->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(view.menuFor(form.menu)->actions().size(), 3);
    open->trigger();
    EXPECT_EQ(opened, 1);
    // Enabled state and caption changes on the menu item carry over to the same QAction.
    form.menuOpen.SetEnabled(false);
    EXPECT_FALSE(open->isEnabled());
    form.menuOpen.SetCaption(u"別名(&B)");
    EXPECT_EQ(open->text(), QStringLiteral("別名(&B)"));
}

TEST_F(FormViewControlsTest, FocusGoesBothWays) {
    // Focus requests take effect only in the active window, so the test waits for activation
    // first.
    view.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.Window()));
    form.text.SetFocus();
    EXPECT_TRUE(view.widgetFor(form.text)->hasFocus());
    // Focus given to the widget by the user is reported back as the form's focused control.
    view.widgetFor(form.single)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.Focused(), &form.single);
    // Tab walks the form's tab order.
    QTest::keyClick(view.widgetFor(form.single), Qt::Key_Tab);
    EXPECT_EQ(form.Focused(), &form.text);
}

TEST_F(FormViewControlsTest, TheTabChainFollowsTheFormsTabOrder) {
    std::vector<QWidget*> expected;
    // The expected chain is the form's TabOrder mapped to widgets.
    for (Control* control : form.TabOrder()) {
        expected.push_back(view.widgetFor(*control));
    }
    QWidget* widget = expected.front();
    for (size_t i = 1; i < expected.size(); ++i) {
        // Widgets without TabFocus, such as labels and containers, are skipped, so each next tab
        // stop must be the next control in the form's order.
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(widget, expected[i]) << "tab stop " << i;
    }
    // The label takes no focus at all, so Tab passes over it.
    EXPECT_EQ(view.widgetFor(form.label)->focusPolicy(), Qt::NoFocus);
}

TEST_F(FormViewControlsTest, ClosingTheMainWindowClosesTheForm) {
    int unloads = 0;
    form.onUnload = [&] { ++unloads; };
    int closedSignals = 0;
    QObject::connect(&view, &FormView::closed, [&] { ++closedSignals; });
    // Closing the window hides it, runs onUnload once and emits closed once.
    view.Window()->close();
    EXPECT_FALSE(form.IsShown());
    EXPECT_FALSE(view.Window()->isVisible());
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(closedSignals, 1);
}

TEST_F(FormViewControlsTest, ClosingTheFormClosesItsWindow) {
    int closedSignals = 0;
    QObject::connect(&view, &FormView::closed, [&] { ++closedSignals; });
    // Closing from the form side hides the window and emits closed once, as closing the window
    // does.
    form.Close();
    EXPECT_FALSE(view.Window()->isVisible());
    EXPECT_EQ(closedSignals, 1);
}

}  // namespace
}  // namespace kavrel
