#pragma once

#include <cstdint>

namespace kavrel {

// Key codes of key-down events (the platform's virtual key numbers).
inline constexpr int16_t kKeyEnter = 13;
inline constexpr int16_t kKeyEscape = 27;
inline constexpr int16_t kKeyUp = 38;
inline constexpr int16_t kKeyDown = 40;

// Bits of the modifier state of a key-down event; 0 when no modifier is held.
inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

}  // namespace kavrel
