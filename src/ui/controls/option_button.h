#pragma once

#include <functional>
#include <vector>

#include "ui/controls/control.h"

namespace kavrel {

// An option button. The option buttons of one form that share a container (the same frame, or
// the client area) form one group, of which at most one is chosen: choosing one unchooses the
// others. Becoming chosen, by the user or by the program, runs onClick of the chosen button;
// being unchosen runs nothing, and choosing the chosen button again runs nothing.
class OptionButton : public Control {
  public:
    OptionButton(Form& form, std::u16string name, int16_t index);

    bool Value() const { return value_; }
    void SetValue(bool chosen);

    // The user clicks the button: it becomes chosen.
    void UserChoose();

    // Every option button of this one's group, this one included, in creation order.
    std::vector<OptionButton*> Group() const;

    std::function<void()> onClick;

  private:
    void Store(bool value);

    bool value_ = false;
};

}  // namespace kavrel
