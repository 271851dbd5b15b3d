#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/control.h"

namespace kavrel {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// A single-line or multi-line text box. Line breaks in the text are CR LF.
class TextBox : public Control {
  public:
    TextBox(Form& form, std::u16string name, int16_t index);

    const std::u16string& Text() const { return text_; }
    // The program sets the text.
    void SetText(std::u16string text);
    // The user replaces the text, as typing it would (ignored while locked or unable to take
    // input).
    void UserType(std::u16string text);

    // A key goes down while the box has the focus: runs onKeyDown(keyCode, shift) with the codes
    // and modifier bits of key_codes.h. Runs also while locked.
    void UserKeyDown(int16_t keyCode, int16_t shift);

    // The user double-clicks line `line` (0-based, lines split at CR LF) of the text: runs
    // onDblClick(line). Runs also while locked, so a read-only list of lines can act on one.
    void UserDoubleClick(int32_t line);

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    ScrollBars Scrolling() const { return scrollBars_; }
    void SetScrollBars(ScrollBars scrollBars);
    // A locked box shows its text and can be scrolled and copied, but the user cannot edit it.
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

    std::function<void(int16_t keyCode, int16_t shift)> onKeyDown;
    std::function<void(int32_t line)> onDblClick;

  private:
    std::u16string text_;
    bool multiLine_ = false;
    ScrollBars scrollBars_ = ScrollBars::None;
    bool locked_ = false;
};

}  // namespace kavrel
