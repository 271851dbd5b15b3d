// Finding pins: search by pin name, jumps between a pin's chip and its net, unconnected pins.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::cmdSearchNetByPin_Click() {
    // Shows the net of the pin typed into txtSearchNetByPin.
}

void FormMain::cmdShowPinNet_Click() {
    // Shows the net of the selected chip pin.
}

void FormMain::cmdShowPinChip_Click() {
    // Shows the chip of the selected net pin.
}

void FormMain::cmdScanFreePin_Click() {
    // Lists every unconnected pin.
}

}  // namespace kavrel
