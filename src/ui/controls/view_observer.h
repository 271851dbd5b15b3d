#pragma once

#include <cstdint>

namespace kavrel {

class Control;
class Form;
class ListBox;

// Which property of a control changed; the view reads the new value from the control.
enum class ControlChange {
    Caption,
    Geometry,
    Visible,
    Enabled,
    Font,
    TabIndex,
    Container,
    Text,   // a text box's text
    Value,  // a check box's or option button's value
    Style,  // multi-line, scroll bars, locked, selection mode, default/cancel flags, icon
};

enum class ListChangeKind {
    Reset,             // rows, current row and selection must all be read again
    RowsInserted,      // rows first..last are new
    RowsRemoved,       // rows first..last (numbered as before the removal) are gone
    RowsChanged,       // text, item data or tie of rows first..last changed in place
    CurrentChanged,    // first is the new current row (-1: none), previousCurrent the old one
    SelectionChanged,  // the selected flag of rows first..last changed
};

struct ListChange {
    ListChangeKind kind = ListChangeKind::Reset;
    int32_t first = -1;
    int32_t last = -1;
    int32_t previousCurrent = -1;  // CurrentChanged only

    bool operator==(const ListChange&) const = default;
};

enum class FormChange {
    Caption,
    ClientSize,
    Resizable,  // Resizable() or the minimum client size
    Shown,      // the window opened
    Closed,     // the window closed (it may be shown again or destroyed later)
    Focus,      // Form::Focused() changed
};

// A view (the Qt layer, a test) that mirrors a form and its controls. Register it with
// Form::AddObserver. Notifications arrive after the state changed and before any event handler
// that the change raises runs, except ListAboutToChange, which comes before a structural change
// of the rows (Reset, RowsInserted, RowsRemoved) so that an item model can announce it.
class ViewObserver {
  public:
    virtual ~ViewObserver() = default;

    virtual void ControlChanged(Control& /*control*/, ControlChange /*change*/) {}
    virtual void ListAboutToChange(ListBox& /*list*/, const ListChange& /*change*/) {}
    virtual void ListChanged(ListBox& /*list*/, const ListChange& /*change*/) {}
    virtual void FormChanged(Form& /*form*/, FormChange /*change*/) {}
    // The form is being destroyed: drop every pointer into it.
    virtual void FormDestroyed(Form& /*form*/) {}
};

}  // namespace kavrel
