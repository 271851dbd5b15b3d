#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrel {

// A name split before its run of trailing ASCII digits: "C0998" -> {"C", "0998"}, "VCC" -> {"VCC",
// ""}.
struct TrailingDigits {
    std::u16string_view Prefix;
    std::u16string_view Digits;  // empty when the name does not end in a digit
};

// Splits `name` before its trailing ASCII digits (only '0'-'9' count as digits).
TrailingDigits SplitTrailingDigits(std::u16string_view name);

// The value of a digit run, or -1 when it is empty or worth more than `limit`.
int64_t DigitValue(std::u16string_view digits, int64_t limit);

// `number` in decimal, padded with leading zeros to at least `width` digits; number >= 0.
std::u16string ZeroPadded(int64_t number, int32_t width);

// The name after `name` in a numbered series: the trailing digit run plus one, keeping its width
// (N009 -> N010, N9 -> N10, VCC -> VCC1, U2A -> U2A1, 123 -> 124). The digits are counted up as
// text, so a run of any length is carried correctly (99999999999999999999 ->
// 100000000000000000000).
std::u16string NextSerialName(std::u16string_view name);

}  // namespace kavrel
