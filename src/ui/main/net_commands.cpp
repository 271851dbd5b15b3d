// The net editing frame: adding, renaming, deleting, moving and sorting nets, and the keys of
// the net-name box.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::cmdNetAdd_Click() {
    // Adds the net named in txtNetAdd.
}

void FormMain::txtNetAdd_KeyDown(int16_t KeyCode, int16_t Shift) {
    // Enter adds the net, Up recalls the net added last, Down restores the typed text.
    (void)KeyCode;
    (void)Shift;
}

void FormMain::RecallLastAddedNet() {
    // Puts LastAddedNetName into txtNetAdd, keeping the typed text in SavedNetInput.
}

void FormMain::RestoreTypedNetName() {
    // Puts SavedNetInput back into txtNetAdd.
}

void FormMain::cmdRenban_Click() {
    // Adds the net whose name follows the selected net's name.
}

void FormMain::cmdNetRename_Click() {
    // Renames the selected net to the text of txtNetRename.
}

void FormMain::cmdNetDelete_Click() {
    // Deletes the selected net and releases its pins.
}

void FormMain::cmdNetMove_Click(int16_t Index) {
    // Moves the selected net one place up (index 0) or down (index 1).
    (void)Index;
}

void FormMain::chkNetSort_Click() {
    // Sorts the nets when the box is ticked.
}

}  // namespace kavrel
