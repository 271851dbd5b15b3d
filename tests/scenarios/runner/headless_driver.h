#pragma once

#include "scenarios/runner/scenario_driver.h"
#include "ui/main/form_main.h"

namespace kavrel::scenario {

// Acts through the controls' user actions and reads the control models. Clicking or typing
// into a control gives it the keyboard focus first, as the mouse does on the desktop; a control
// has the focus only while its window is the active one (the main window is not while a child
// window is open).
class HeadlessDriver : public ScenarioDriver {
  public:
    explicit HeadlessDriver(FormMain& formMain) : formMain_(formMain) {}

    void Type(TextBox& box, const std::u16string& text) override;
    void Press(Control& control) override;
    void ClickRow(ListBox& list, int32_t row) override;
    void KeyDown(Control& control, KeyStroke key) override;
    void DoubleClickLine(TextBox& box, int32_t line) override;
    void CloseWindow(Form& window) override;

    std::vector<std::u16string> Rows(ListBox& list) override;
    int32_t CurrentRow(ListBox& list) override { return list.Current(); }
    std::vector<int32_t> SelectedRows(ListBox& list) override { return list.SelectedRows(); }
    std::u16string Text(TextBox& box) override { return box.Text(); }
    std::u16string Caption(Control& control) override { return control.Caption(); }
    std::u16string WindowCaption(Form& window) override { return window.Caption(); }
    int16_t CheckValue(CheckBox& box) override { return box.Value(); }
    bool IsChosen(OptionButton& option) override { return option.Value(); }
    bool HasFocus(Control& control) override;
    bool IsVisible(Control& control) override;
    bool IsEnabled(Control& control) override;
    Rect Geometry(Control& control) override { return control.Geometry(); }
    int32_t GeometryTolerance() const override { return 0; }
    bool IsWindowOpen(Form& window) override { return window.IsShown(); }

  private:
    FormMain& formMain_;
};

}  // namespace kavrel::scenario
