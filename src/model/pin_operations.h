#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/entry_reference.h"
#include "model/pin_address.h"

namespace kavrel {

// The values of the result codes below are the operations' documented result numbers.

enum class ConnectPinCode : int16_t {
    Connected = 1,  // was unconnected
    AlreadyOnNet = 2,
    Moved = 3,  // from another net
    NetOutsideTable = -2,
    UnknownNet = -3,
    ChipOutsideTable = -4,
    UnknownChip = -5,
    NoSuchPin = -6,
};

// Puts the first pin named `pinName` of `chip` on `net`. Refusals are checked in the order of
// their values.
ConnectPinCode ConnectPin(Document& document, const EntryRef& net, const EntryRef& chip,
                          std::u16string_view pinName);

// ConnectPin for the pin at `pin`, with the same codes (NetOutsideTable, ChipOutsideTable,
// NoSuchPin for positions outside their tables).
ConnectPinCode ConnectPinAt(Document& document, int32_t netPosition, PinAddress pin);

enum class DisconnectPinCode : int16_t {
    Released = 1,
    AlreadyUnconnected = 0,
    ChipOutsideTable = -2,
    UnknownChip = -3,
    NoSuchPin = -4,
};

// Unconnects the first pin named `pinName` of `chip`. An unknown chip name is reported before a
// bad chip position.
DisconnectPinCode DisconnectPin(Document& document, const EntryRef& chip,
                                std::u16string_view pinName);

// DisconnectPin for the pin at `pin`, with the same codes.
DisconnectPinCode DisconnectPinAt(Document& document, PinAddress pin);

// A chip holds at most this many pins (pin counts are 16-bit).
inline constexpr int32_t kMostPinsOnChip = 32767;

enum class AddPinCode { Added, NoSuchChip, ChipFull };

// Appends an unconnected pin to the chip at `chipPosition`, named with the smallest number from 1
// up that no pin name of the chip reads as.
AddPinCode AddPin(Document& document, int32_t chipPosition);

// Removes the pins at `pins` (any order; duplicates and addresses outside the tables are ignored).
// A chip may lose all its pins.
void RemovePins(Document& document, std::vector<PinAddress> pins);

// Gives the pin at `pin` the name `newName`; false (nothing changed) for an address outside the
// tables. The name is not checked: pin names are free text.
bool RenamePin(Document& document, PinAddress pin, std::u16string_view newName);

// The pin at `pin`, or nullptr for an address outside the tables.
const ChipPin* PinAt(const Document& document, PinAddress pin);

}  // namespace kavrel
