#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace kavrel {

// A push button. In a dialog window one button may be the default button (Enter presses it) and
// one the cancel button (Escape presses it); Form::DefaultButton / CancelButton find them.
class CommandButton : public Control {
  public:
    CommandButton(Form& form, std::u16string name, int16_t index);

    bool IsDefault() const { return isDefault_; }
    void SetDefault(bool isDefault);
    bool IsCancel() const { return isCancel_; }
    void SetCancel(bool isCancel);

    // The user presses the button: runs onClick.
    void UserPress();

    std::function<void()> onClick;

  private:
    bool isDefault_ = false;
    bool isCancel_ = false;
};

}  // namespace kavrel
