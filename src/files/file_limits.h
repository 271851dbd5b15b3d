#pragma once

#include <cstdint>

#include "model/document.h"

namespace kavrel {

// What a file may bring into a document. Nets and chips are bounded by the tables; pins per
// chip by the 16-bit pin positions.
inline constexpr int32_t kMaxNetsInFile = kTableCapacity;
inline constexpr int32_t kMaxChipsInFile = kTableCapacity;
inline constexpr int32_t kMaxPinsPerChip = 32767;

// The import adds the missing lower pin numbers itself, so a small netlist could otherwise ask
// for hundreds of millions of pins. No real board comes near this.
inline constexpr int64_t kMaxImportedPins = 2000000;

}  // namespace kavrel
