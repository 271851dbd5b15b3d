#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavrel {

// The digits of names and numbers: ASCII 0-9 only.
constexpr bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The one rule for "reads as a number" used everywhere (entry references, number boxes, numeric
// pin names): optional blanks (U+0020), an optional sign, ASCII digits with an optional decimal
// part ("12", " 3", "-1", "2.5", ".5"), optional blanks. Nothing else.
std::optional<double> ReadNumber(std::u16string_view text);

// ReadNumber rounded half to even; empty when the text is not a number or the rounded value lies
// outside the 16-bit range.
std::optional<int16_t> ReadInt16(std::u16string_view text);

// ReadNumber rounded half to even; empty when the text is not a number or the rounded value lies
// outside the 64-bit range.
std::optional<int64_t> ReadInt64(std::u16string_view text);

}  // namespace kavrel
