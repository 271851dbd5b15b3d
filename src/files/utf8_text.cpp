#include "files/utf8_text.h"

#include <cstdint>
#include <cstring>

namespace kavrel {

namespace {

// The length of the valid sequence at `i`, or 0.
size_t SequenceLength(std::string_view bytes, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    uint8_t low = 0x80;   // the range of the second byte, narrowed to refuse overlong forms,
    uint8_t high = 0xBF;  // surrogates and code points above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Whether the eight bytes from `i` are all there and all ASCII.
bool IsAsciiWord(std::string_view bytes, size_t i) {
    uint64_t word = 0;
    if (i + sizeof word > bytes.size()) {
        return false;
    }
    std::memcpy(&word, bytes.data() + i, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

}  // namespace

Utf8Check CheckUtf8(std::string_view bytes) {
    Utf8Check result;
    size_t i = 0;
    while (i < bytes.size()) {
        // ASCII eight bytes at a time: files are mostly ASCII.
        if (IsAsciiWord(bytes, i)) {
            i += 8;
            continue;
        }
        const size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            result.firstInvalid = i;
            break;
        }
        result.hasMultiByte = result.hasMultiByte || length > 1;
        i += length;
    }
    return result;
}

void AppendUtf8(std::string_view bytes, std::u16string& out) {
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            return;  // not valid UTF-8: the caller checked, so this is never reached
        }
        char32_t code = static_cast<uint8_t>(bytes[i]);
        if (length > 1) {
            code &= 0x7F >> length;
            for (size_t k = 1; k < length; ++k) {
                code = (code << 6) | (static_cast<uint8_t>(bytes[i + k]) & 0x3F);
            }
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
}

}  // namespace kavrel
