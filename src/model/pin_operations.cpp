/*
 * Implements the pin commands on a Document: connecting, disconnecting, adding, removing and
 * renaming pins, addressed either by entry references plus a pin name or by a PinAddress. Each
 * public function runs its checks in a fixed order and returns the first refusal it meets. Only
 * once every check passes does it call the Connect or Disconnect helpers. Those helpers take the
 * address as valid and choose the result code by comparing the pin's current net name with the
 * target. All edits go through the document_edits functions, and PinAt is the shared bounds check
 * that turns an address into a pin or nullptr.
 */
#include "model/pin_operations.h"

#include <algorithm>
#include <optional>
#include <string>

#include "model/document_edits.h"
#include "model/numeric_text.h"
#include "model/text_columns.h"

namespace kavrel {

namespace {

// 1-based position of the first pin named `pinName`, or 0.
int32_t FindPin(const Chip& chip, std::u16string_view pinName) {
    // Linear scan, so with duplicate names the lowest position wins; a chip with no pins gives 0.
    for (size_t i = 0; i < chip.Pins.size(); ++i) {
        if (chip.Pins[i].Name == pinName) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

// A chip with no pins accepts no position, since PinCount() is then 0.
bool IsPinPosition(const Chip& chip, int32_t pinPosition) {
    return pinPosition >= 1 && pinPosition <= chip.PinCount();
}

// Precondition: `pin` and `netPosition` are both inside their tables. Nets are matched by name, so
// a pin whose NetName already equals the net's name reports AlreadyOnNet and nothing is written.
ConnectPinCode Connect(Document& document, PinAddress pin, int32_t netPosition) {
    const std::u16string& netName = document.NetAt(netPosition).Name;
    const std::u16string& current = PinAt(document, pin)->NetName;
    if (current == netName) {
        return ConnectPinCode::AlreadyOnNet;
    }
    // Read before SetPinNet, because `current` refers to the pin's own NetName, which the edit
    // replaces.
    const bool wasUnconnected = current.empty();
    SetPinNet(document, pin, netName);
    return wasUnconnected ? ConnectPinCode::Connected : ConnectPinCode::Moved;
}

DisconnectPinCode Disconnect(Document& document, PinAddress pin) {
    if (PinAt(document, pin)->NetName.empty()) {
        return DisconnectPinCode::AlreadyUnconnected;
    }
    // An empty net name is what marks a pin as unconnected, both here and in the checks above.
    SetPinNet(document, pin, {});
    return DisconnectPinCode::Released;
}

// The smallest number from 1 to PinCount + 1 that no pin name reads as (rounded).
int32_t FreePinNumber(const Chip& chip) {
    // Sized PinCount + 2 so that indexes 1..PinCount+1 exist; index 0 stays unused. With n pins at
    // most n numbers are taken, so some number in 1..n+1 is free and the loop below stops inside
    // the vector.
    std::vector<bool> used(static_cast<size_t>(chip.PinCount()) + 2, false);
    for (const ChipPin& pin : chip.Pins) {
        // ReadInt64 rounds half to even, so "2.5" takes 2 and " 3" takes 3; names that do not read
        // as numbers are skipped.
        const std::optional<int64_t> number = ReadInt64(pin.Name);
        if (number && *number >= 1 && *number <= chip.PinCount() + 1) {
            used[static_cast<size_t>(*number)] = true;
        }
    }
    int32_t free = 1;
    while (used[static_cast<size_t>(free)]) {
        ++free;
    }
    return free;
}

}  // namespace

ConnectPinCode ConnectPin(Document& document, const EntryRef& net, const EntryRef& chip,
                          std::u16string_view pinName) {
    // The net is resolved and checked before the chip, so a bad net is reported even when the chip
    // is bad too.
    const ResolvedEntry resolvedNet = ResolveNet(document, net);
    if (resolvedNet.Outcome == EntryLookup::kOutsideTable) {
        return ConnectPinCode::NetOutsideTable;
    }
    if (resolvedNet.Outcome == EntryLookup::kNameNotFound) {
        return ConnectPinCode::UnknownNet;
    }
    const ResolvedEntry resolvedChip = ResolveChip(document, chip);
    if (resolvedChip.Outcome == EntryLookup::kOutsideTable) {
        return ConnectPinCode::ChipOutsideTable;
    }
    if (resolvedChip.Outcome == EntryLookup::kNameNotFound) {
        return ConnectPinCode::UnknownChip;
    }
    // Position 0 from FindPin means no pin on the resolved chip has that name.
    const int32_t pinPosition = FindPin(document.ChipAt(resolvedChip.Position), pinName);
    if (pinPosition == 0) {
        return ConnectPinCode::NoSuchPin;
    }
    return Connect(document, {resolvedChip.Position, pinPosition}, resolvedNet.Position);
}

ConnectPinCode ConnectPinAt(Document& document, int32_t netPosition, PinAddress pin) {
    // The chip range is checked before PinAt, so an out-of-range chip yields ChipOutsideTable
    // rather than NoSuchPin.
    if (netPosition < 1 || netPosition > document.NetCount()) {
        return ConnectPinCode::NetOutsideTable;
    }
    if (pin.chip < 1 || pin.chip > document.ChipCount()) {
        return ConnectPinCode::ChipOutsideTable;
    }
    if (PinAt(document, pin) == nullptr) {
        return ConnectPinCode::NoSuchPin;
    }
    return Connect(document, pin, netPosition);
}

DisconnectPinCode DisconnectPin(Document& document, const EntryRef& chip,
                                std::u16string_view pinName) {
    const ResolvedEntry resolved = ResolveChip(document, chip);
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return DisconnectPinCode::UnknownChip;
    }
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return DisconnectPinCode::ChipOutsideTable;
    }
    const int32_t pinPosition = FindPin(document.ChipAt(resolved.Position), pinName);
    if (pinPosition == 0) {
        return DisconnectPinCode::NoSuchPin;
    }
    return Disconnect(document, {resolved.Position, pinPosition});
}

DisconnectPinCode DisconnectPinAt(Document& document, PinAddress pin) {
    // The chip range comes first for the same reason: PinAt alone would give NoSuchPin.
    if (pin.chip < 1 || pin.chip > document.ChipCount()) {
        return DisconnectPinCode::ChipOutsideTable;
    }
    if (PinAt(document, pin) == nullptr) {
        return DisconnectPinCode::NoSuchPin;
    }
    return Disconnect(document, pin);
}

AddPinCode AddPin(Document& document, int32_t chipPosition) {
    if (chipPosition < 1 || chipPosition > document.ChipCount()) {
        return AddPinCode::NoSuchChip;
    }
    const Chip& chip = document.ChipAt(chipPosition);
    // Checked before insertion; the new pin goes at PinCount + 1, after all existing pins.
    if (chip.PinCount() >= kMostPinsOnChip) {
        return AddPinCode::ChipFull;
    }
    // FreePinNumber reads the chip before InsertPin changes it. Example: names "1", "3", "x" give
    // the new name "2".
    InsertPin(document, {chipPosition, chip.PinCount() + 1},
              ChipPin{DecimalText(FreePinNumber(chip)), {}});
    return AddPinCode::Added;
}

void RemovePins(Document& document, std::vector<PinAddress> pins) {
    // From the last position down, so the positions of the pins still to go stay valid.
    std::sort(pins.begin(), pins.end(), std::greater<>());
    // After the descending sort equal addresses sit next to each other, so unique removes the
    // duplicates.
    pins.erase(std::unique(pins.begin(), pins.end()), pins.end());
    for (const PinAddress& address : pins) {
        // Addresses outside the tables are skipped silently rather than reported.
        if (PinAt(document, address) != nullptr) {
            RemovePin(document, address);
        }
    }
}

bool RenamePin(Document& document, PinAddress pin, std::u16string_view newName) {
    if (PinAt(document, pin) == nullptr) {
        return false;
    }
    // Duplicate names are allowed; FindPin then finds the first of them.
    SetPinName(document, pin, newName);
    return true;
}

// The chip range is checked before ChipAt and the pin range before Pins is indexed, so neither
// sees a bad position.
const ChipPin* PinAt(const Document& document, PinAddress pin) {
    if (pin.chip < 1 || pin.chip > document.ChipCount()) {
        return nullptr;
    }
    const Chip& chip = document.ChipAt(pin.chip);
    if (!IsPinPosition(chip, pin.pin)) {
        return nullptr;
    }
    return &chip.Pins[static_cast<size_t>(pin.pin - 1)];
}

}  // namespace kavrel
