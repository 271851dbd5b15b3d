#include "ui/controls/text_box.h"

#include <utility>

namespace kavrel {

TextBox::TextBox(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

void TextBox::SetText(std::u16string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Notify(ControlChange::Text);
}

void TextBox::UserType(std::u16string text) {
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

void TextBox::SetMultiLine(bool multiLine) {
    if (multiLine == multiLine_) {
        return;
    }
    multiLine_ = multiLine;
    Notify(ControlChange::Style);
}

void TextBox::SetScrollBars(ScrollBars scrollBars) {
    if (scrollBars == scrollBars_) {
        return;
    }
    scrollBars_ = scrollBars;
    Notify(ControlChange::Style);
}

void TextBox::SetLocked(bool locked) {
    if (locked == locked_) {
        return;
    }
    locked_ = locked;
    Notify(ControlChange::Style);
}

}  // namespace kavrel
