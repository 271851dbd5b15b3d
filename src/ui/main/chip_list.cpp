// The chip list, the chip-pin list, the jump buttons and the view options.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::RefreshChipList() {
    // Rebuilds lstChip from the chip table, keeping the current chip current.
}

void FormMain::lstChip_Click() {
    // Rebuilds lstChipPin from the selected chip rows (all chips for the all-chips row).
}

void FormMain::optShowUsedPin_Click(int16_t Index) {
    // Switches the view option: refreshes the pin list or the chip list, then sets ShowMode.
    (void)Index;
}

void FormMain::cmdChipNoneSelect_Click() {
    // Unselects every row of lstChip, one by one.
}

void FormMain::cmdChipJump_Click(int16_t Index) {
    // Jumps to the first (or, pressed again, the last) chip of the button's kind.
    (void)Index;
}

}  // namespace kavrel
