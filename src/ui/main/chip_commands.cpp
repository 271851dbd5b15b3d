// The chip editing frame: adding chips and series, deleting chips, adding, removing and renaming
// pins.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::cmdChipAdd_Click(int16_t Index) {
    // Adds one chip (index 0) or a numbered series (index 1).
    (void)Index;
}

void FormMain::cmdChipDelete_Click() {
    // Deletes the selected chips.
}

void FormMain::cmdAddPinToChip_Click() {
    // Adds a pin to the selected chip.
}

void FormMain::cmdDelPinFromChip_Click() {
    // Removes the selected pins from their chips.
}

void FormMain::cmdPinRename_Click() {
    // Renames the selected pin to the text of txtPinRename.
}

}  // namespace kavrel
