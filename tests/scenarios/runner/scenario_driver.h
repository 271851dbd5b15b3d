#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/all_controls.h"

namespace kavrel::scenario {

// A key going down: key code and modifier bits of ui/controls/key_codes.h.
struct KeyStroke {
    int16_t code = 0;
    int16_t shift = 0;
};

// How a scenario acts on the windows and reads them back. The headless driver works on the
// control models; the Qt driver on the real widgets that show them. The runner resolves script
// names to the controls and checks the window rules before it calls a driver; a driver throws
// StepFailure when it cannot do what is asked.
class ScenarioDriver {
  public:
    virtual ~ScenarioDriver() = default;

    // --- what the user does ---
    virtual void Type(TextBox& box, const std::u16string& text) = 0;
    // A button, check box, option button or menu item.
    virtual void Press(Control& control) = 0;
    virtual void ClickRow(ListBox& list, int32_t row) = 0;
    // A key goes down in a text box or a list box.
    virtual void KeyDown(Control& control, KeyStroke key) = 0;
    // Double-clicks line `line` (0-based) of a multi-line text box.
    virtual void DoubleClickLine(TextBox& box, int32_t line) = 0;
    // Closes a child window from its title bar.
    virtual void CloseWindow(Form& window) = 0;

    // --- what the windows show ---
    virtual std::vector<std::u16string> Rows(ListBox& list) = 0;
    virtual int32_t CurrentRow(ListBox& list) = 0;                 // -1: none
    virtual std::vector<int32_t> SelectedRows(ListBox& list) = 0;  // ascending
    virtual std::u16string Text(TextBox& box) = 0;                 // line breaks CR LF
    virtual std::u16string Caption(Control& control) = 0;          // line breaks CR LF
    virtual std::u16string WindowCaption(Form& window) = 0;
    virtual int16_t CheckValue(CheckBox& box) = 0;
    virtual bool IsChosen(OptionButton& option) = 0;
    virtual bool HasFocus(Control& control) = 0;
    virtual bool IsVisible(Control& control) = 0;
    virtual bool IsEnabled(Control& control) = 0;
    virtual Rect Geometry(Control& control) = 0;  // twips, relative to the container
    // How far a geometry read back may lie from the design value, in twips (the Qt widgets are
    // placed on whole pixels).
    virtual int32_t GeometryTolerance() const = 0;
    virtual bool IsWindowOpen(Form& window) = 0;
};

}  // namespace kavrel::scenario
