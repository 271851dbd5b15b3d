#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// UTF-8 <-> UTF-16: file paths to and from the file system, system error texts in messages, and
// UTF-8 text in tests and scenario files. Invalid input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Whether every code unit of `text` is ASCII: such names need no code page converter and are the
// same in every encoding the files use.
bool IsAsciiText(std::u16string_view text);

}  // namespace kavrel
