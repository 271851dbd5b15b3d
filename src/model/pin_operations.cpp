#include "model/pin_operations.h"

#include <string>

namespace kavrel {

namespace {

// 1-based position of the first pin named `pinName`, or 0.
int32_t FindPin(const Chip& chip, std::u16string_view pinName) {
    for (size_t i = 0; i < chip.Pins.size(); ++i) {
        if (chip.Pins[i].Name == pinName) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

bool IsPinPosition(const Chip& chip, int32_t pinPosition) {
    return pinPosition >= 1 && pinPosition <= chip.PinCount();
}

int16_t Connect(ChipPin& pin, const std::u16string& netName) {
    if (pin.NetName == netName) {
        return 2;
    }
    const bool wasUnconnected = pin.NetName.empty();
    pin.NetName = netName;
    return wasUnconnected ? 1 : 3;
}

int16_t Disconnect(ChipPin& pin) {
    if (pin.NetName.empty()) {
        return 0;
    }
    pin.NetName.clear();
    return 1;
}

}  // namespace

int16_t ConnectPin(Document& document, const EntryRef& net, const EntryRef& chip,
                   std::u16string_view pinName) {
    const ResolvedEntry resolvedNet = ResolveNet(document, net);
    if (resolvedNet.Outcome == EntryLookup::kOutsideTable) {
        return -2;
    }
    if (resolvedNet.Outcome == EntryLookup::kNameNotFound) {
        return -3;
    }
    const ResolvedEntry resolvedChip = ResolveChip(document, chip);
    if (resolvedChip.Outcome == EntryLookup::kOutsideTable) {
        return -4;
    }
    if (resolvedChip.Outcome == EntryLookup::kNameNotFound) {
        return -5;
    }
    Chip& target = document.ChipAt(resolvedChip.Position);
    const int32_t pinPosition = FindPin(target, pinName);
    if (pinPosition == 0) {
        return -6;
    }
    return Connect(target.Pins[static_cast<size_t>(pinPosition - 1)],
                   document.NetAt(resolvedNet.Position).Name);
}

int16_t ConnectPinAt(Document& document, int32_t netPosition, int32_t chipPosition,
                     int32_t pinPosition) {
    if (netPosition < 1 || netPosition > document.NetCount()) {
        return -2;
    }
    if (chipPosition < 1 || chipPosition > document.ChipCount()) {
        return -4;
    }
    Chip& target = document.ChipAt(chipPosition);
    if (!IsPinPosition(target, pinPosition)) {
        return -6;
    }
    return Connect(target.Pins[static_cast<size_t>(pinPosition - 1)],
                   document.NetAt(netPosition).Name);
}

int16_t DisconnectPin(Document& document, const EntryRef& chip, std::u16string_view pinName) {
    const ResolvedEntry resolved = ResolveChip(document, chip);
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return -3;
    }
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return -2;
    }
    Chip& target = document.ChipAt(resolved.Position);
    const int32_t pinPosition = FindPin(target, pinName);
    if (pinPosition == 0) {
        return -4;
    }
    return Disconnect(target.Pins[static_cast<size_t>(pinPosition - 1)]);
}

int16_t DisconnectPinAt(Document& document, int32_t chipPosition, int32_t pinPosition) {
    if (chipPosition < 1 || chipPosition > document.ChipCount()) {
        return -2;
    }
    Chip& target = document.ChipAt(chipPosition);
    if (!IsPinPosition(target, pinPosition)) {
        return -4;
    }
    return Disconnect(target.Pins[static_cast<size_t>(pinPosition - 1)]);
}

}  // namespace kavrel
