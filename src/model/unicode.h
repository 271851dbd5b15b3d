#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// UTF-8 <-> UTF-16 for tests, scenario files and diagnostics. Invalid input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace kavrel
