#include "ui/controls/command_button.h"

#include <utility>

namespace kavrel {

CommandButton::CommandButton(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::SetDefault(bool isDefault) {
    if (isDefault == isDefault_) {
        return;
    }
    isDefault_ = isDefault;
    Notify(ControlChange::Style);
}

void CommandButton::SetCancel(bool isCancel) {
    if (isCancel == isCancel_) {
        return;
    }
    isCancel_ = isCancel;
    Notify(ControlChange::Style);
}

void CommandButton::UserPress() {
    if (!CanTakeInput() || !onClick) {
        return;
    }
    auto handler = onClick;  // the handler may replace onClick while it runs
    handler();
}

}  // namespace kavrel
