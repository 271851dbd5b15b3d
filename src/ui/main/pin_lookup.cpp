// Finding pins: search by pin name, jumps between a pin's chip and its net, unconnected pins.
#include <optional>
#include <string>
#include <string_view>

#include "model/entry_reference.h"
#include "model/pin_operations.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kPinNetNotFound = u"指定の部品からはネットが見つかりません。";

constexpr int16_t kShowAllPins = 0;
constexpr int16_t kHideConnectedPins = 1;

}  // namespace

int32_t FormMain::NetOfPinReference(std::u16string_view reference) const {
    // Chip names hold no "-", so the first one ends the chip name; the pin name may hold more.
    const size_t dash = reference.find(u'-');
    if (dash == std::u16string_view::npos) {
        return 0;
    }
    const int32_t chipPosition = FindChipByName(document_, reference.substr(0, dash));
    if (chipPosition == 0) {
        return 0;
    }
    const std::u16string_view pinName = reference.substr(dash + 1);
    for (const ChipPin& pin : document_.ChipAt(chipPosition).Pins) {
        if (pin.Name == pinName) {
            return pin.NetName.empty() ? 0 : FindNetByName(document_, pin.NetName);
        }
    }
    return 0;
}

void FormMain::cmdSearchNetByPin_Click() {
    const std::u16string& reference = txtSearchNetByPin.Text();
    if (reference.empty()) {
        return;
    }
    const int32_t net = NetOfPinReference(reference);
    if (net == 0) {
        platform_.MessageBox(std::u16string(kPinNetNotFound));
        return;
    }
    lstNet.SetCurrent(net);
}

void FormMain::cmdShowPinNet_Click() {
    const int32_t row = lstChipPin.Current();
    if (row < 0 || row >= lstChipPin.RowCount()) {
        return;
    }
    // The row's pin says where it is connected; an unconnected pin has no net to show.
    const std::optional<PinAddress> pin =
        PinShownInRow(document_, lstChipPin, PinList::ChipPins, row);
    if (!pin) {
        return;
    }
    const std::u16string& netName = PinAt(document_, *pin)->NetName;
    if (netName.empty()) {
        return;
    }
    if (const int32_t net = FindNetByName(document_, netName); net != 0) {
        lstNet.SetCurrent(net);
    }
}

void FormMain::cmdShowPinChip_Click() {
    const int32_t row = lstNetPin.Current();
    if (row < 0 || row >= lstNetPin.RowCount()) {
        return;
    }
    const int32_t chip = ChipOfNetPinRow(document_, lstNetPin, row);
    if (chip == 0) {
        return;
    }
    // The chip has no row while the view option hides it; then nothing moves.
    if (const int32_t chipRow = ChipRowOf(lstChip, chip); chipRow > 0) {
        lstChip.SetCurrent(chipRow);
    }
}

void FormMain::cmdScanFreePin_Click() {
    // Choosing the option runs its click, which refills the pin list for the new view.
    if (optShowUsedPin(kShowAllPins).Value()) {
        optShowUsedPin(kHideConnectedPins).SetValue(true);
    }
    lstChip.SetCurrent(0);
}

}  // namespace kavrel
