#pragma once

#include <string_view>

namespace kavrel {

// The text without the ordinary blanks (U+0020) at both ends. Other spaces are kept.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace kavrel
