#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ui/controls/font_spec.h"
#include "ui/controls/geometry.h"
#include "ui/controls/view_observer.h"

namespace kavrel {

class Form;
class Frame;

// The index of a control that is not part of a control array.
inline constexpr int16_t kNoIndex = -1;

enum class ControlKind {
    ListBox,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    MenuItem,
    Label,
    Frame,
    Line,
    PictureBox,
};

// What every control of a window has: a name with an optional control-array index, a caption,
// a place in twips inside its container, visibility, enabled state, tab index and font. A
// control belongs to one Form, which owns it (create controls with Form::Add), and reports every
// change of its state to the form's observers.
//
// Program setters (SetCaption, SetVisible, ...) change the state; the User* actions of the
// derived controls are what the view (or a test) calls for the user's mouse and keyboard, and
// they do nothing while the control cannot take input (CanTakeInput).
class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Form& Owner() const { return form_; }
    ControlKind Kind() const { return kind_; }
    const std::u16string& Name() const { return name_; }
    int16_t Index() const { return index_; }  // kNoIndex outside a control array
    // "txtChip(0)" or "lstChip": the control as scripts and messages name it.
    std::u16string DisplayName() const;

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);  // line breaks are CR LF

    const Rect& Geometry() const { return geometry_; }
    void SetGeometry(const Rect& geometry);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Place in the form's tab order (0 = first), -1 when the control is no tab stop. Set
    // through Form::SetTabOrder.
    int16_t TabIndex() const { return tabIndex_; }

    // The frame that holds the control; nullptr when it sits on the form's client area.
    Frame* Container() const { return container_; }
    void SetContainer(Frame* frame);

    const FontSpec& Font() const { return font_; }
    void SetFont(FontSpec font);

    // Visible and enabled, and so is every frame around it.
    bool CanTakeInput() const;

    // Gives this control the keyboard focus (Form::SetFocus).
    void SetFocus();
    bool HasFocus() const;

  protected:
    Control(Form& form, ControlKind kind, std::u16string name, int16_t index);
    void Notify(ControlChange change);
    // Stores `value` in `field` and notifies `change`, only when the value is a new one.
    template <class T>
    void Update(T& field, T value, ControlChange change) {
        if (value == field) {
            return;
        }
        field = std::move(value);
        Notify(change);
    }

  private:
    friend class Form;

    Form& form_;
    ControlKind kind_;
    std::u16string name_;
    int16_t index_;
    std::u16string caption_;
    Rect geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    int16_t tabIndex_ = -1;
    Frame* container_ = nullptr;
    FontSpec font_;
};

}  // namespace kavrel
