/*
 * Keeps at most one chosen button per group, the group being found by scanning the form's controls
 * for option buttons with the same container; choosing stores false in the others, then true here,
 * then runs onClick.
 */
#include "ui/controls/option_button.h"

#include <utility>

#include "ui/controls/form.h"

namespace kavrel {

OptionButton::OptionButton(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::OptionButton, std::move(name), index) {}

void OptionButton::SetValue(bool chosen) {
    // A repeat choice of the chosen button ends here, so onClick runs only on becoming chosen.
    if (chosen == value_) {
        return;
    }
    if (!chosen) {
        Store(false);
        return;
    }
    for (OptionButton* other : Group()) {
        if (other != this) {
            other->Store(false);
        }
    }
    Store(true);
    if (onClick) {
        auto handler = onClick;
        handler();
    }
}

void OptionButton::UserChoose() {
    if (CanTakeInput()) {
        SetValue(true);
    }
}

std::vector<OptionButton*> OptionButton::Group() const {
    std::vector<OptionButton*> group;
    for (Control* control : Owner().Controls()) {
        if (control->Kind() == ControlKind::OptionButton && control->Container() == Container()) {
            group.push_back(static_cast<OptionButton*>(control));
        }
    }
    return group;
}

void OptionButton::Store(bool value) {
    Update(value_, value, ControlChange::Value);
}

}  // namespace kavrel
