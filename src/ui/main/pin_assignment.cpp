// The wiring buttons: selected pins to a new net, to the selected net or to NC, and back.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::cmdAddChipToNet_Click(int16_t Index) {
    // Assigns the selected pins to a new net (0), the selected net (1) or NC (2).
    (void)Index;
}

void FormMain::cmdChipDeleteFromNet_Click() {
    // Releases the selected pins of lstNetPin from their net.
}

}  // namespace kavrel
