#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrel {

// Decimal numbers and fixed-width text columns, for list rows, serial names and messages. Widths
// count UTF-16 code units, as every length in the document does.

// The decimal text of `value` ("-12", "0", "40000").
std::u16string DecimalText(int64_t value);

// `value` in decimal, blanks on the left up to `width`; a longer number is written whole.
std::u16string RightAligned(int64_t value, int32_t width);

// `text` with blanks on the right up to `width`; a longer text is kept whole.
std::u16string PaddedRight(std::u16string_view text, int32_t width);

// The first `width` code units of `text` (all of it when shorter).
std::u16string CutTo(std::u16string_view text, int32_t width);

// `text` in exactly `width` code units: padded with blanks on the right or cut.
std::u16string FittedTo(std::u16string_view text, int32_t width);

}  // namespace kavrel
