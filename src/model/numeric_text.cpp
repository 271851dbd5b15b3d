#include "model/numeric_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "model/blank_trim.h"

namespace kavrel {

std::optional<double> ReadNumber(std::u16string_view text) {
    text = TrimBlanks(text);
    const size_t end = text.size();
    // Plain digits, as most pin names are: read at once. Up to 15 digits the value is exact in
    // a double, so it equals what strtod gives.
    if (end > 0 && end <= 15) {
        int64_t value = 0;
        size_t i = 0;
        while (i < end && IsAsciiDigit(text[i])) {
            value = value * 10 + (text[i] - u'0');
            ++i;
        }
        if (i == end) {
            return static_cast<double>(value);
        }
    }
    std::string ascii;
    size_t i = 0;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        ascii.push_back(static_cast<char>(text[i]));
        ++i;
    }
    size_t digits = 0;
    while (i < end && IsAsciiDigit(text[i])) {
        ascii.push_back(static_cast<char>(text[i]));
        ++i;
        ++digits;
    }
    if (i < end && text[i] == u'.') {
        ascii.push_back('.');
        ++i;
        while (i < end && IsAsciiDigit(text[i])) {
            ascii.push_back(static_cast<char>(text[i]));
            ++i;
            ++digits;
        }
    }
    if (i != end || digits == 0) {
        return std::nullopt;
    }
    // strtod is locale-dependent only in the decimal point, and the C locale is never changed.
    return std::strtod(ascii.c_str(), nullptr);
}

std::optional<int16_t> ReadInt16(std::u16string_view text) {
    const std::optional<int64_t> value = ReadInt64(text);
    if (!value || *value < std::numeric_limits<int16_t>::min() ||
        *value > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(*value);
}

std::optional<int64_t> ReadInt64(std::u16string_view text) {
    const std::optional<double> value = ReadNumber(text);
    if (!value) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(*value);  // default rounding: half to even
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(rounded < kLimit && rounded >= -kLimit)) {
        return std::nullopt;
    }
    return static_cast<int64_t>(rounded);
}

}  // namespace kavrel
