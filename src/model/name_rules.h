#pragma once

#include <string_view>

namespace kavrel {

// A chip name the lists and files can carry: not empty, no "-" (it splits pin references), no ","
// and no line break (CR or LF).
bool IsStorableChipName(std::u16string_view name);

// A net name the files can carry: not empty, no "," or "[" or "]" (netlist syntax), no CR or LF.
bool IsStorableNetName(std::u16string_view name);

}  // namespace kavrel
