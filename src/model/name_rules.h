#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavrel {

// The longest chip, pin or net name, in UTF-16 code units: far beyond any real board, and small
// enough that no list, message or file step slows down with it.
inline constexpr size_t kMaxNameLength = 1000;

// At most kMaxNameLength code units.
bool IsWithinNameLength(std::u16string_view name);

// The text of a name (or any text) quoted in a message: whole up to 100 characters, else its
// first 100 characters and "…", so that a message stays readable and fast to show.
std::u16string QuotedInMessage(std::u16string_view text);

// A chip name the lists and files can carry: not empty, not too long, no "-" (it splits pin
// references), no "," and no line break (CR or LF).
bool IsStorableChipName(std::u16string_view name);

// A net name the files can carry: not empty, not too long, no "," or "[" or "]" (netlist syntax),
// no CR or LF.
bool IsStorableNetName(std::u16string_view name);

}  // namespace kavrel
