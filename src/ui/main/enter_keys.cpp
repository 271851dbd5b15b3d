// Enter in a text box presses the button that takes the box's text, as the user expects from a
// form; with Shift, Ctrl or Alt held Enter does nothing here.
#include "ui/controls/key_codes.h"
#include "ui/main/form_main.h"

namespace kavrel {

namespace {

void PressOnEnter(CommandButton& button, int16_t KeyCode, int16_t Shift) {
    if (KeyCode == kKeyEnter && Shift == 0) {
        button.UserPress();  // as a click: nothing while the button cannot take input
    }
}

}  // namespace

void FormMain::txtChip_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift) {
    PressOnEnter(cmdChipAdd(Index), KeyCode, Shift);
}

void FormMain::txtPinNum_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift) {
    PressOnEnter(cmdChipAdd(Index), KeyCode, Shift);
}

void FormMain::txtAddNum_KeyDown(int16_t KeyCode, int16_t Shift) {
    PressOnEnter(cmdChipAdd(1), KeyCode, Shift);
}

void FormMain::txtPinRename_KeyDown(int16_t KeyCode, int16_t Shift) {
    PressOnEnter(cmdPinRename, KeyCode, Shift);
}

void FormMain::txtNetRename_KeyDown(int16_t KeyCode, int16_t Shift) {
    PressOnEnter(cmdNetRename, KeyCode, Shift);
}

void FormMain::txtSearchNetByPin_KeyDown(int16_t KeyCode, int16_t Shift) {
    PressOnEnter(cmdSearchNetByPin, KeyCode, Shift);
}

}  // namespace kavrel
