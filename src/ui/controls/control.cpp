/*
 * Implements the shared control state: every setter goes through Update, which notifies the owning
 * form only on a real change, and focus calls are handed to the form.
 */
#include "ui/controls/control.h"

#include <utility>

#include "ui/controls/form.h"
#include "ui/controls/frame.h"

namespace kavrel {

Control::Control(Form& form, ControlKind kind, std::u16string name, int16_t index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

// A control named "txtChip" with index 0 gives "txtChip(0)"; with kNoIndex it gives the bare name.
std::u16string Control::DisplayName() const {
    if (index_ == kNoIndex) {
        return name_;
    }
    std::u16string text = name_ + u"(";
    // to_string gives only ASCII digits and a minus sign, so each char widens unchanged.
    for (char c : std::to_string(index_)) {
        text += static_cast<char16_t>(c);
    }
    return text + u")";
}

void Control::SetCaption(std::u16string caption) {
    Update(caption_, std::move(caption), ControlChange::Caption);
}

void Control::SetGeometry(const Rect& geometry) {
    Update(geometry_, geometry, ControlChange::Geometry);
}

void Control::SetVisible(bool visible) {
    Update(visible_, visible, ControlChange::Visible);
}

void Control::SetEnabled(bool enabled) {
    Update(enabled_, enabled, ControlChange::Enabled);
}

void Control::SetContainer(Frame* frame) {
    Update(container_, frame, ControlChange::Container);
}

void Control::SetFont(FontSpec font) {
    Update(font_, std::move(font), ControlChange::Font);
}

bool Control::CanTakeInput() const {
    // Walks outward through the chain of containers; a hidden or disabled frame anywhere around
    // the control blocks input.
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
