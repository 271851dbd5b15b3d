#pragma once

#include "ui/controls/control.h"

namespace kavrel {

// A captioned box that holds other controls; their geometry is relative to it.
class Frame : public Control {
  public:
    Frame(Form& form, std::u16string name, int16_t index)
        : Control(form, ControlKind::Frame, std::move(name), index) {}
};

}  // namespace kavrel
