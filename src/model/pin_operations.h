#pragma once

#include <cstdint>
#include <string_view>

#include "model/document.h"
#include "model/entry_reference.h"

namespace kavrel {

// Puts the first pin named `pinName` of `chip` on `net`. Returns 1 newly connected, 2 already on
// that net, 3 moved from another net; -2 / -3 bad net position / name, -4 / -5 bad chip position /
// name, -6 no such pin.
int16_t ConnectPin(Document& document, const EntryRef& net, const EntryRef& chip,
                   std::u16string_view pinName);

// ConnectPin for the pin at `pinPosition` of the chip at `chipPosition`, with the same codes
// (-2 net outside 1..NetCount, -4 chip outside 1..ChipCount, -6 pin outside 1..PinCount).
int16_t ConnectPinAt(Document& document, int32_t netPosition, int32_t chipPosition,
                     int32_t pinPosition);

// Unconnects the first pin named `pinName` of `chip`. Returns 1 released, 0 already unconnected;
// -3 unknown chip name, -2 chip position outside, -4 no such pin.
int16_t DisconnectPin(Document& document, const EntryRef& chip, std::u16string_view pinName);

// DisconnectPin for the pin at `pinPosition` of the chip at `chipPosition`, with the same codes
// (-2 chip outside 1..ChipCount, -4 pin outside 1..PinCount).
int16_t DisconnectPinAt(Document& document, int32_t chipPosition, int32_t pinPosition);

}  // namespace kavrel
