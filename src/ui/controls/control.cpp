#include "ui/controls/control.h"

#include <utility>

#include "ui/controls/form.h"
#include "ui/controls/frame.h"

namespace kavrel {

Control::Control(Form& form, ControlKind kind, std::u16string name, int16_t index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

std::u16string Control::DisplayName() const {
    if (index_ == kNoIndex) {
        return name_;
    }
    std::u16string text = name_ + u"(";
    for (char c : std::to_string(index_)) {
        text += static_cast<char16_t>(c);
    }
    return text + u")";
}

void Control::SetCaption(std::u16string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    Notify(ControlChange::Caption);
}

void Control::SetGeometry(const Rect& geometry) {
    if (geometry == geometry_) {
        return;
    }
    geometry_ = geometry;
    Notify(ControlChange::Geometry);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    Notify(ControlChange::Visible);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Notify(ControlChange::Enabled);
}

void Control::SetContainer(Frame* frame) {
    if (frame == container_) {
        return;
    }
    container_ = frame;
    Notify(ControlChange::Container);
}

void Control::SetFont(FontSpec font) {
    if (font == font_) {
        return;
    }
    font_ = std::move(font);
    Notify(ControlChange::Font);
}

bool Control::CanTakeInput() const {
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->visible_ || !c->enabled_) {
            return false;
        }
    }
    return true;
}

void Control::SetFocus() {
    form_.SetFocus(*this);
}

bool Control::HasFocus() const {
    return form_.Focused() == this;
}

void Control::Notify(ControlChange change) {
    form_.NotifyControlChanged(*this, change);
}

}  // namespace kavrel
