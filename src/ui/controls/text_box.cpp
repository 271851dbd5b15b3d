/*
 * Holds a text box's text and style flags, each setter reporting its change through Update, and
 * turns user input into text changes or handler calls only while the box can take input.
 */
#include "ui/controls/text_box.h"

#include <utility>

namespace kavrel {

TextBox::TextBox(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

void TextBox::SetText(std::u16string text) {
    Update(text_, std::move(text), ControlChange::Text);
}

void TextBox::UserType(std::u16string text) {
    // Locking blocks only typing; the key-down and double-click handlers below still run on a
    // locked box.
    if (!locked_ && CanTakeInput()) {
        SetText(std::move(text));
    }
}

void TextBox::UserKeyDown(int16_t keyCode, int16_t shift) {
    if (CanTakeInput() && onKeyDown) {
        auto handler = onKeyDown;
        handler(keyCode, shift);
    }
}

void TextBox::UserDoubleClick(int32_t line) {
    if (CanTakeInput() && onDblClick) {
        auto handler = onDblClick;
        handler(line);
    }
}

void TextBox::SetMultiLine(bool multiLine) {
    Update(multiLine_, multiLine, ControlChange::Style);
}

void TextBox::SetScrollBars(ScrollBars scrollBars) {
    Update(scrollBars_, scrollBars, ControlChange::Style);
}

void TextBox::SetLocked(bool locked) {
    Update(locked_, locked, ControlChange::Style);
}

}  // namespace kavrel
