/*
 * Drives scenario steps through the real Qt widgets that show each form. An action finds its
 * widget through the form's view (the owned main view, or else the child window host), makes that
 * window active, sends mouse and key events with QTest, then runs AfterAction so pending events
 * are delivered and some window stays active. Reads go back to the widgets, actions or the list
 * view's model, and convert Qt text to the control's form. A control with no widget, a widget of
 * another kind, or a missing row or line throws StepFailure. Most actions do nothing, without
 * failing, when the widget is hidden.
 */
#include "scenarios/runner/qt_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "model/unicode.h"
#include "qt/list_box_view.h"
#include "qt/qt_text.h"
#include "scenarios/runner/step_failure.h"

namespace kavrel::scenario {

namespace {

std::string Name(const Control& control) {
    return Utf16ToUtf8(control.DisplayName());
}

bool IsTypeableAscii(QChar c) {
    // Only printable ASCII from 0x20 to 0x7E counts; control characters and everything above, such
    // as é (0xE9), go in as committed text.
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}

// Types text into a line edit as the keyboard and an input method would: ASCII as key clicks,
// everything else as committed input-method text.
void TypeInto(QLineEdit& edit, const QString& text) {
    // The text is split into the longest runs of one kind. "ab€c" gives "ab" as key clicks, "€" as
    // one commit and "c" as key clicks; an empty text sends nothing.
    qsizetype start = 0;
    while (start < text.size()) {
        const bool ascii = IsTypeableAscii(text.at(start));
        qsizetype end = start;
        while (end < text.size() && IsTypeableAscii(text.at(end)) == ascii) {
            ++end;
        }
        const QString run = text.mid(start, end - start);
        if (ascii) {
            QTest::keyClicks(&edit, run);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QApplication::sendEvent(&edit, &commit);
        }
        start = end;
    }
}

QPoint IndicatorCentre(QAbstractButton& button, QStyle::PixelMetric metric) {
    const int width = button.style()->pixelMetric(metric, nullptr, &button);
    // The x is half the indicator width measured from the button's left edge, so a 13-pixel
    // indicator gives x = 6. The max keeps x at 1 or more when the metric is 0 or 1.
    return QPoint(std::max(1, width / 2), button.height() / 2);
}

Qt::Key QtKeyOf(int16_t code) {
    // Only Enter, Up, Down and Escape are mapped; any other code fails the step rather than
    // sending some other key.
    switch (code) {
        case kKeyEnter:
            return Qt::Key_Return;
        case kKeyUp:
            return Qt::Key_Up;
        case kKeyDown:
            return Qt::Key_Down;
        case kKeyEscape:
            return Qt::Key_Escape;
        default:
            throw StepFailure("no Qt key for key code " + std::to_string(code));
    }
}

// Makes the window the active one, as the window manager does on a click, and waits for it.
void Activate(QWidget& window, const std::string& failure) {
    window.activateWindow();
    // Activation arrives through events, so without this wait a following focus check or key could
    // still see the old active window. The wait is capped at 2000 ms.
    if (!QTest::qWaitForWindowActive(&window, 2000)) {
        throw StepFailure(failure);
    }
}

Qt::KeyboardModifiers QtModifiersOf(int16_t shift) {
    Qt::KeyboardModifiers modifiers;
    // Each bit adds its modifier on its own, so Shift and Ctrl bits together give Shift|Control.
    // Any other bits are ignored.
    if ((shift & kShiftMask) != 0) {
        modifiers |= Qt::ShiftModifier;
    }
    if ((shift & kCtrlMask) != 0) {
        modifiers |= Qt::ControlModifier;
    }
    if ((shift & kAltMask) != 0) {
        modifiers |= Qt::AltModifier;
    }
    return modifiers;
}

}  // namespace

QtDriver::QtDriver(std::unique_ptr<FormView> mainView, ChildWindowHost& children)
    : mainView_(std::move(mainView)), children_(children) {
    // The main window must be active before the first step, as for a user who just started the
    // program. If it does not become active, the constructor throws.
    Activate(*mainView_->Window(), "the main window did not become active");
    ProcessEvents();
}

QtDriver::~QtDriver() {
    // The main view is destroyed first, and the deletions and events it leaves are flushed while
    // the QApplication still exists.
    mainView_.reset();
    ProcessEvents();
}

void QtDriver::ProcessEvents() {
    // Deferred deletions are sent both before and after processing, so widgets scheduled for
    // deletion, including any scheduled during processEvents, are gone before the next step reads
    // anything.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormView& QtDriver::ViewOf(const Form& form) const {
    // The main form is matched by identity. Every other form is looked up among the child windows,
    // and one with no view or no window fails the step.
    if (mainView_->ViewedForm() == &form) {
        return *mainView_;
    }
    FormView* view = children_.ViewOf(form);
    if (view == nullptr || view->Window() == nullptr) {
        throw StepFailure("the Qt layer shows no window for " + Utf16ToUtf8(form.Name()));
    }
    return *view;
}

QWidget& QtDriver::WidgetOf(const Control& control) const {
    QWidget* widget = ViewOf(control.Owner()).widgetFor(control);
    if (widget == nullptr) {
        throw StepFailure("the Qt layer shows no widget for " + Name(control));
    }
    return *widget;
}

template <class W>
W& QtDriver::WidgetAs(const Control& control) const {
    // qobject_cast gives null when the widget is not a W; the failure then names the widget's
    // actual class.
    auto* widget = qobject_cast<W*>(&WidgetOf(control));
    if (widget == nullptr) {
        throw StepFailure(Name(control) + " is shown by a widget of another kind (" +
                          WidgetOf(control).metaObject()->className() + ")");
    }
    return *widget;
}

ListBoxView& QtDriver::ListViewOf(const ListBox& list) const {
    ListBoxView* view = ViewOf(list.Owner()).listViewFor(list);
    if (view == nullptr) {
        throw StepFailure("the Qt layer shows no list view for " + Name(list));
    }
    return *view;
}

QAction& QtDriver::ActionOf(const MenuItem& menu) const {
    QAction* action = ViewOf(menu.Owner()).actionFor(menu);
    if (action == nullptr) {
        throw StepFailure("the Qt layer shows no menu action for " + Name(menu));
    }
    return *action;
}

void QtDriver::ActivateWindowOf(const Control& control) {
    QWidget* window = ViewOf(control.Owner()).Window();
    // Activation is skipped when the window is already active, so consecutive steps in one window
    // do not wait again.
    if (window != nullptr && !window->isActiveWindow()) {
        Activate(*window, Utf16ToUtf8(control.Owner().Name()) + " does not become active");
    }
}

void QtDriver::AfterAction() {
    ProcessEvents();
    if (QApplication::activeWindow() != nullptr) {
        return;
    }
    // A window closed and none is active: as the window manager does, the open child window or
    // else the main window becomes active again.
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr) {
        next = mainView_->Window();
    }
    if (next != nullptr && next->isVisible()) {
        Activate(*next, "no window becomes active after the action");
    }
}

// ----- actions -----

void QtDriver::Type(TextBox& box, const std::u16string& text) {
    // The window is activated before the check. A hidden or disabled box then gets no input, and
    // the step still passes here.
    ActivateWindowOf(box);
    QWidget& widget = WidgetOf(box);
    if (!widget.isVisible() || !widget.isEnabled()) {
        return;  // the user cannot reach it
    }
    // The click gives the box the focus, as the mouse does, so focus handlers run before any text
    // arrives.
    QTest::mouseClick(&widget, Qt::LeftButton);
    const QString wanted = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Any existing text is selected and removed with one Backspace so the typed text replaces
        // it; an empty edit gets no Backspace.
        edit->selectAll();
        if (edit->hasSelectedText()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        TypeInto(*edit, wanted);
        // A read-only edit is expected to keep its text. Any other edit that shows something other
        // than the wanted text, for example because of a length limit, fails the step.
        if (edit->text() != wanted && !edit->isReadOnly()) {
            throw StepFailure("the line edit of " + Name(box) + " cannot take the text " +
                              "as typed; it shows " + Utf16ToUtf8(FromQString(edit->text())));
        }
    } else if (auto* plain = qobject_cast<QTextEdit*>(&widget)) {
        plain->selectAll();
        // The multi-line editor gets the whole text at once, in the form DisplayText gives,
        // replacing the selection rather than typed key by key.
        plain->insertPlainText(DisplayText(text));
    } else {
        throw StepFailure(Name(box) + " is shown by no text editor");
    }
    AfterAction();
}

void QtDriver::Press(Control& control) {
    // A menu item has no widget. Its QAction is triggered directly, and only while it is visible
    // and enabled; AfterAction runs either way.
    if (auto* menu = dynamic_cast<MenuItem*>(&control)) {
        QAction& action = ActionOf(*menu);
        if (action.isVisible() && action.isEnabled()) {
            action.trigger();
        }
        AfterAction();
        return;
    }
    ActivateWindowOf(control);
    auto& button = WidgetAs<QAbstractButton>(control);
    if (!button.isVisible()) {
        return;  // nothing to click
    }
    // Plain buttons are clicked at their centre, while check and option buttons are clicked on
    // their indicator, where a user would aim.
    QPoint at = button.rect().center();
    if (qobject_cast<QCheckBox*>(&button) != nullptr) {
        at = IndicatorCentre(button, QStyle::PM_IndicatorWidth);
    } else if (qobject_cast<QRadioButton*>(&button) != nullptr) {
        at = IndicatorCentre(button, QStyle::PM_ExclusiveIndicatorWidth);
    }
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
    AfterAction();
}

void QtDriver::ClickRow(ListBox& list, int32_t row) {
    ActivateWindowOf(list);
    ListBoxView& view = ListViewOf(list);
    if (!view.isVisible()) {
        return;
    }
    // Only column 0 is used, and a row outside the model fails the step.
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid()) {
        throw StepFailure("the list view of " + Name(list) + " has no row " + std::to_string(row));
    }
    // The row is scrolled into view first so its visual rectangle lies inside the viewport and the
    // click lands on it.
    view.scrollTo(index);
    const QRect rect = view.visualRect(index);
    // The click goes to the viewport, which is the widget that takes an item view's mouse events.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    AfterAction();
}

void QtDriver::KeyDown(Control& control, KeyStroke key) {
    ActivateWindowOf(control);
    QWidget& widget = WidgetOf(control);
    if (!widget.isVisible() || !widget.isEnabled()) {
        return;
    }
    // The key goes to the focused widget: the user first clicks into the control.
    widget.setFocus(Qt::MouseFocusReason);
    // The focus events are delivered before the key so focus handlers run first, as they would for
    // a user. An unmapped key code throws from QtKeyOf before any key is sent.
    AfterAction();
    QTest::keyClick(&widget, QtKeyOf(key.code), QtModifiersOf(key.shift));
    AfterAction();
}

void QtDriver::DoubleClickLine(TextBox& box, int32_t line) {
    ActivateWindowOf(box);
    auto& editor = WidgetAs<QTextEdit>(box);
    // Blocks are numbered from 0, which matches the 0-based line; a line past the end gives an
    // invalid block.
    const QTextBlock block = editor.document()->findBlockByNumber(line);
    if (!block.isValid()) {
        throw StepFailure("the editor has no line " + std::to_string(line));
    }
    // Scrolled into view first, as the user would, then double-clicked inside the line.
    editor.setTextCursor(QTextCursor(block));
    editor.ensureCursorVisible();
    AfterAction();
    // The cursor sits at the start of the block, so its rectangle marks the line's start. The
    // 2-pixel shift puts the double-click inside the line.
    const QPoint point = editor.cursorRect().center() + QPoint(2, 0);
    QTest::mouseDClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    AfterAction();
}

void QtDriver::CloseWindow(Form& window) {
    QWidget* widget = ViewOf(window).Window();
    // A form without a window is not an error here. AfterAction still runs so the remaining window
    // becomes active.
    if (widget != nullptr) {
        widget->close();
    }
    AfterAction();
}

// ----- reading -----

std::vector<std::u16string> QtDriver::Rows(ListBox& list) {
    const QAbstractItemModel* model = ListViewOf(list).model();
    std::vector<std::u16string> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Each row's display text from column 0 is converted back to UTF-16.
        rows.push_back(FromQString(model->data(model->index(row, 0), Qt::DisplayRole).toString()));
    }
    return rows;
}

int32_t QtDriver::CurrentRow(ListBox& list) {
    const QModelIndex current = ListViewOf(list).currentIndex();
    // When there is no valid current index, the result is -1.
    return current.isValid() ? current.row() : -1;
}

std::vector<int32_t> QtDriver::SelectedRows(ListBox& list) {
    const ListBoxView& view = ListViewOf(list);
    std::vector<int32_t> rows;
    // The view paints selection from the list box's flags, row by row as the user sees it.
    const QAbstractItemModel* model = view.model();
    // Rows are visited in increasing order, so the result comes out ascending as the driver
    // interface requires.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (view.ShowsSelected(row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::u16string QtDriver::Text(TextBox& box) {
    QWidget& widget = WidgetOf(box);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return FromQString(edit->text());
    }
    if (auto* plain = qobject_cast<QTextEdit*>(&widget)) {
        // ControlText turns the editor's plain text into the control's form, in which line breaks
        // are CR LF.
        return ControlText(plain->toPlainText());
    }
    throw StepFailure(Name(box) + " is shown by no text editor");
}

std::u16string QtDriver::Caption(Control& control) {
    if (auto* menu = dynamic_cast<MenuItem*>(&control)) {
        const QAction& action = ActionOf(*menu);
        // A separator's caption reads as "-".
        return action.isSeparator() ? u"-" : ControlText(action.text());
    }
    QWidget& widget = WidgetOf(control);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return ControlText(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return ControlText(label->text());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        return ControlText(frame->title());
    }
    throw StepFailure(Name(control) + " shows no caption");
}

std::u16string QtDriver::WindowCaption(Form& window) {
    QWidget* widget = ViewOf(window).Window();
    if (widget == nullptr) {
        throw StepFailure(Utf16ToUtf8(window.Name()) + " has no window");
    }
    return FromQString(widget->windowTitle());
}

int16_t QtDriver::CheckValue(CheckBox& box) {
    // The value is 1 when the box is checked and 0 otherwise.
    return WidgetAs<QCheckBox>(box).isChecked() ? 1 : 0;
}

bool QtDriver::IsChosen(OptionButton& option) {
    return WidgetAs<QRadioButton>(option).isChecked();
}

bool QtDriver::HasFocus(Control& control) {
    // Menu items never hold the focus.
    if (control.Kind() == ControlKind::MenuItem) {
        return false;
    }
    // A child window that closed may leave no window active only once its events are through;
    // the window manager then activates the main window, which gives the focus back.
    AfterAction();
    return WidgetOf(control).hasFocus();
}

bool QtDriver::IsVisible(Control& control) {
    if (auto* menu = dynamic_cast<MenuItem*>(&control)) {
        QAction* action = ViewOf(control.Owner()).actionFor(*menu);
        return action != nullptr && action->isVisible();
    }
    QWidget& widget = WidgetOf(control);
    // Visibility is judged relative to the control's own window, so a control reads as visible
    // even while its window is hidden.
    return widget.isVisibleTo(widget.window());
}

bool QtDriver::IsEnabled(Control& control) {
    if (auto* menu = dynamic_cast<MenuItem*>(&control)) {
        QAction* action = ViewOf(control.Owner()).actionFor(*menu);
        return action != nullptr && action->isEnabled();
    }
    return WidgetOf(control).isEnabled();
}

Rect QtDriver::Geometry(Control& control) {
    if (control.Kind() == ControlKind::MenuItem) {
        throw StepFailure(Name(control) + " is a menu item and has no place");
    }
    const QRect rect = WidgetOf(control).geometry();
    // Pixel values are converted back to twips; at 15 twips a pixel, a widget at x = 8 reads as
    // 120. The result is compared within GeometryTolerance.
    return Rect{PixelsToTwips(rect.x()), PixelsToTwips(rect.y()), PixelsToTwips(rect.width()),
                PixelsToTwips(rect.height())};
}

bool QtDriver::IsWindowOpen(Form& window) {
    // Unlike ViewOf, a form with no view or no window reads as closed instead of failing the step.
    FormView* view =
        mainView_->ViewedForm() == &window ? mainView_.get() : children_.ViewOf(window);
    return view != nullptr && view->Window() != nullptr && view->Window()->isVisible();
}

}  // namespace kavrel::scenario
