/*
 * The button flags go through Update, so setting a flag to its current value notifies no style
 * change; a user press runs onClick only while the button and its frames can take input.
 */
#include "ui/controls/command_button.h"

#include <utility>

namespace kavrel {

CommandButton::CommandButton(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::SetDefault(bool isDefault) {
    Update(isDefault_, isDefault, ControlChange::Style);
}

void CommandButton::SetCancel(bool isCancel) {
    Update(isCancel_, isCancel, ControlChange::Style);
}

void CommandButton::UserPress() {
    if (!CanTakeInput() || !onClick) {
        return;
    }
    auto handler = onClick;  // the handler may replace onClick while it runs
    handler();
}

}  // namespace kavrel
