/*
 * Converts integers to decimal UTF-16 text and pads or cuts text to fixed column widths; FittedTo
 * chains CutTo and PaddedRight.
 */
#include "model/text_columns.h"

namespace kavrel {

std::u16string DecimalText(int64_t value) {
    // Built from the unsigned magnitude so that the lowest 64-bit value needs no special case.
    uint64_t magnitude =
        value < 0 ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
    std::u16string text;
    // The do-while writes "0" for zero; digits are produced least significant first and so are
    // prepended.
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) {
        text.insert(text.begin(), u'-');
    }
    return text;
}

std::u16string RightAligned(int64_t value, int32_t width) {
    std::u16string text = DecimalText(value);
    // A width of zero or below leaves the text as it is.
    if (width > 0 && text.size() < static_cast<size_t>(width)) {
        text.insert(0, static_cast<size_t>(width) - text.size(), u' ');
    }
    return text;
}

std::u16string PaddedRight(std::u16string_view text, int32_t width) {
    std::u16string padded(text);
    if (width > 0 && padded.size() < static_cast<size_t>(width)) {
        padded.append(static_cast<size_t>(width) - padded.size(), u' ');
    }
    return padded;
}

std::u16string CutTo(std::u16string_view text, int32_t width) {
    if (width <= 0) {
        return {};
    }
    // substr clamps a width past the end, so shorter text comes back whole.
    return std::u16string(text.substr(0, static_cast<size_t>(width)));
}

std::u16string FittedTo(std::u16string_view text, int32_t width) {
    return PaddedRight(CutTo(text, width), width);
}

}  // namespace kavrel
