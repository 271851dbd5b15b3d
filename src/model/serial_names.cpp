#include "model/serial_names.h"

#include "model/numeric_text.h"
#include "model/text_columns.h"

namespace kavrel {

TrailingDigits SplitTrailingDigits(std::u16string_view name) {
    size_t split = name.size();
    while (split > 0 && IsAsciiDigit(name[split - 1])) {
        --split;
    }
    return {name.substr(0, split), name.substr(split)};
}

int64_t DigitValue(std::u16string_view digits, int64_t limit) {
    if (digits.empty()) {
        return -1;
    }
    int64_t value = 0;
    for (const char16_t c : digits) {
        const int64_t digit = c - u'0';
        // Leading zeros keep the value at 0, so a long run of zeros is still small.
        if (value > (limit - digit) / 10) {
            return -1;
        }
        value = value * 10 + digit;
    }
    return value;
}

std::u16string ZeroPadded(int64_t number, int32_t width) {
    std::u16string text = DecimalText(number);
    if (static_cast<int64_t>(text.size()) < width) {
        text.insert(0, static_cast<size_t>(width) - text.size(), u'0');
    }
    return text;
}

std::u16string NextSerialName(std::u16string_view name) {
    const TrailingDigits split = SplitTrailingDigits(name);
    std::u16string digits(split.Digits);
    // Add one from the last digit leftwards; a carry out of the first digit adds a digit.
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == u'9') {
        digits[i - 1] = u'0';
        --i;
    }
    if (i == 0) {
        digits.insert(digits.begin(), u'1');
    } else {
        ++digits[i - 1];
    }
    std::u16string next(split.Prefix);
    next += digits;
    return next;
}

}  // namespace kavrel
