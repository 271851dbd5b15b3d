/*
 * Keeps the check box value at 0 or 1; SetValue serves both program and user changes, so every
 * real change notifies the form and then runs onClick.
 */
#include "ui/controls/check_box.h"

#include <stdexcept>
#include <utility>

namespace kavrel {

CheckBox::CheckBox(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::SetValue(int16_t value) {
    if (value != 0 && value != 1) {
        throw std::invalid_argument("check box value must be 0 or 1");
    }
    if (value == value_) {
        return;
    }
    value_ = value;
    Notify(ControlChange::Value);
    if (onClick) {
        auto handler = onClick;
        handler();
    }
}

void CheckBox::UserToggle() {
    if (CanTakeInput()) {
        SetValue(value_ == 0 ? 1 : 0);
    }
}

}  // namespace kavrel
