#pragma once

#include <QWidget>
#include <memory>

#include "qt/child_window_host.h"
#include "qt/form_view.h"
#include "scenarios/runner/scenario_driver.h"

namespace kavrel::scenario {

// Acts through the real widgets of the Qt views (mouse clicks on list rows and buttons, keys
// typed into the editors, menu actions triggered, child windows closed from the title bar) and
// reads the widgets back. Owns the main window's view; the child windows' views come from the
// platform's ChildWindowHost.
class QtDriver : public ScenarioDriver {
  public:
    QtDriver(std::unique_ptr<FormView> mainView, ChildWindowHost& children);
    ~QtDriver() override;

    void Type(TextBox& box, const std::u16string& text) override;
    void Press(Control& control) override;
    void ClickRow(ListBox& list, int32_t row) override;
    void KeyDown(Control& control, KeyStroke key) override;
    void DoubleClickLine(TextBox& box, int32_t line) override;
    void CloseWindow(Form& window) override;

    std::vector<std::u16string> Rows(ListBox& list) override;
    int32_t CurrentRow(ListBox& list) override;
    std::vector<int32_t> SelectedRows(ListBox& list) override;
    std::u16string Text(TextBox& box) override;
    std::u16string Caption(Control& control) override;
    std::u16string WindowCaption(Form& window) override;
    int16_t CheckValue(CheckBox& box) override;
    bool IsChosen(OptionButton& option) override;
    bool HasFocus(Control& control) override;
    bool IsVisible(Control& control) override;
    bool IsEnabled(Control& control) override;
    Rect Geometry(Control& control) override;
    // Each edge is placed on the nearest whole pixel (15 twips).
    int32_t GeometryTolerance() const override { return 7; }
    bool IsWindowOpen(Form& window) override;

    // Lets Qt deliver what is pending (activation, focus, deferred deletions).
    static void ProcessEvents();

  private:
    FormView& ViewOf(const Form& form) const;
    QWidget& WidgetOf(const Control& control) const;
    template <class W>
    W& WidgetAs(const Control& control) const;
    ListBoxView& ListViewOf(const ListBox& list) const;
    QAction& ActionOf(const MenuItem& menu) const;
    // Makes the control's window the active one, as the user's pointer would.
    void ActivateWindowOf(const Control& control);
    // Delivers what the action left pending and keeps a window active.
    void AfterAction();

    std::unique_ptr<FormView> mainView_;
    ChildWindowHost& children_;
};

}  // namespace kavrel::scenario
