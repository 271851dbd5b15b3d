#pragma once

#include <string>
#include <utility>

#include "ui/controls/control.h"

namespace kavrel {

// Shows an image from the program's resources, named by IconName (empty: nothing).
class PictureBox : public Control {
  public:
    PictureBox(Form& form, std::u16string name, int16_t index)
        : Control(form, ControlKind::PictureBox, std::move(name), index) {}

    const std::u16string& IconName() const { return iconName_; }
    void SetIconName(std::u16string iconName) {
        if (iconName == iconName_) {
            return;
        }
        iconName_ = std::move(iconName);
        Notify(ControlChange::Style);
    }

  private:
    std::u16string iconName_;
};

}  // namespace kavrel
