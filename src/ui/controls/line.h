#pragma once

#include "ui/controls/control.h"

namespace kavrel {

// A plain line from (X1, Y1) to (X2, Y2). Its geometry is left = X1, top = Y1,
// width = X2 - X1, height = Y2 - Y1 (zero width or height for vertical or horizontal lines).
class Line : public Control {
  public:
    Line(Form& form, std::u16string name, int16_t index)
        : Control(form, ControlKind::Line, std::move(name), index) {}

    void SetEndpoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        SetGeometry(Rect{x1, y1, x2 - x1, y2 - y1});
    }
    int32_t X1() const { return Geometry().left; }
    int32_t Y1() const { return Geometry().top; }
    int32_t X2() const { return Geometry().Right(); }
    int32_t Y2() const { return Geometry().Bottom(); }
};

}  // namespace kavrel
