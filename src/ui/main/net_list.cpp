// The net list, the net-pin list and the GND jump.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::RefreshNetList() {
    // Rebuilds lstNet from the net table.
}

void FormMain::lstNet_Click() {
    // Fills lstNetPin and txtNetName from the current net row.
}

void FormMain::cmdNetJumpToGND_Click() {
    // Jumps to the net "GND", or back to PrevNetIndex.
}

}  // namespace kavrel
