#pragma once

#include <cstdint>
#include <functional>

#include "ui/controls/control.h"

namespace kavrel {

// A check box with the value 0 (clear) or 1 (ticked). Every change of the value, by the user or
// by the program, runs onClick; setting the value it already has runs nothing.
class CheckBox : public Control {
  public:
    CheckBox(Form& form, std::u16string name, int16_t index);

    int16_t Value() const { return value_; }
    // value must be 0 or 1 (std::invalid_argument otherwise).
    void SetValue(int16_t value);

    // The user clicks the box: the value flips, then onClick runs.
    void UserToggle();

    std::function<void()> onClick;

  private:
    int16_t value_ = 0;
};

}  // namespace kavrel
