/*
 * Performs scenario actions and reads directly on the in-process controls, with no real windows.
 * Each input action first moves the focus the way a mouse click would, then calls the control's
 * User entry point so the program's own handlers run. Reads consult control state, and focus
 * counts only in the window that is active.
 */
#include "scenarios/runner/headless_driver.h"

#include "scenarios/runner/step_failure.h"
#include "support/list_rows.h"

namespace kavrel::scenario {

namespace {

// A mouse click, or the click into a box before typing, moves the focus to a control that takes
// it (also one outside the tab order).
void FocusAsTheMouseDoes(Control& control) {
    switch (control.Kind()) {
        case ControlKind::ListBox:
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            // A control that cannot take input keeps the focus where it was, but the action still
            // goes on to the control.
            if (control.CanTakeInput()) {
                control.SetFocus();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void HeadlessDriver::Type(TextBox& box, const std::u16string& text) {
    FocusAsTheMouseDoes(box);
    box.UserType(text);
}

void HeadlessDriver::Press(Control& control) {
    // Menu items are chosen without touching the focus.
    if (auto* menu = dynamic_cast<MenuItem*>(&control)) {
        menu->UserChoose();
        return;
    }
    FocusAsTheMouseDoes(control);
    if (auto* button = dynamic_cast<CommandButton*>(&control)) {
        button->UserPress();
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        check->UserToggle();
    } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
        option->UserChoose();
    } else {
        // List boxes and text boxes end up here, after they have taken the focus.
        throw StepFailure("cannot be pressed");
    }
}

void HeadlessDriver::ClickRow(ListBox& list, int32_t row) {
    FocusAsTheMouseDoes(list);
    list.UserClickRow(row);
}

void HeadlessDriver::KeyDown(Control& control, KeyStroke key) {
    FocusAsTheMouseDoes(control);
    if (auto* box = dynamic_cast<TextBox*>(&control)) {
        box->UserKeyDown(key.code, key.shift);
        return;
    }
    auto* list = dynamic_cast<ListBox*>(&control);
    if (list == nullptr) {
        throw StepFailure("keys go to text boxes and list boxes only");
    }
    if (key.code != kKeyUp && key.code != kKeyDown) {
        return;  // not a key of the list
    }
    // The arrows (with any modifier) move the current row; with none they start at the first
    // row.
    const int32_t current = list->Current();
    // For example, with current row 2, Down moves to 3 only if the list has more than three rows;
    // Up from row 0 gives -1 and does nothing; with no current row either arrow goes to row 0.
    int32_t target = 0;
    if (current >= 0) {
        target = key.code == kKeyUp ? current - 1 : current + 1;
    }
    if (target >= 0 && target < list->RowCount()) {
        list->UserMoveCurrent(target);
    }
}

void HeadlessDriver::DoubleClickLine(TextBox& box, int32_t line) {
    FocusAsTheMouseDoes(box);
    box.UserDoubleClick(line);
}

void HeadlessDriver::CloseWindow(Form& window) {
    window.Close();
}

std::vector<std::u16string> HeadlessDriver::Rows(ListBox& list) {
    return test::RowTexts(list);
}

bool HeadlessDriver::HasFocus(Control& control) {
    Form& window = control.Owner();
    // formMain counts as active only while no child window is shown over it; a child window counts
    // while it is shown.
    const bool active = &window == &formMain_ ? !formMain_.IsChildWindowShown() : window.IsShown();
    return active && control.HasFocus();
}

bool HeadlessDriver::IsEnabled(Control& control) {
    return control.Enabled();
}

bool HeadlessDriver::IsVisible(Control& control) {
    if (!control.Visible()) {
        return false;
    }
    // Each enclosing frame is checked outward, so any hidden frame hides the control.
    for (Frame* frame = control.Container(); frame != nullptr; frame = frame->Container()) {
        if (!frame->Visible()) {
            return false;
        }
    }
    return true;
}

}  // namespace kavrel::scenario
