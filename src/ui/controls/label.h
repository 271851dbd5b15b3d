#pragma once

#include "ui/controls/control.h"

namespace kavrel {

// Static text; the caption is the text.
class Label : public Control {
  public:
    Label(Form& form, std::u16string name, int16_t index)
        : Control(form, ControlKind::Label, std::move(name), index) {}
};

}  // namespace kavrel
