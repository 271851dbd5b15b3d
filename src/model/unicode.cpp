/*
 * Converts between UTF-8 and UTF-16, putting U+FFFD in place of malformed input rather than
 * failing, and tests text for ASCII. Utf8ToUtf16 decodes one sequence at a time. On any fault it
 * writes one U+FFFD and resumes at the next byte, so the bytes after a bad lead are decoded
 * afresh. Utf16ToUtf8 joins surrogate pairs and replaces lone surrogates.
 */
#include "model/unicode.h"

#include <algorithm>
#include <cstdint>

namespace kavrel {

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // No UTF-8 sequence yields more UTF-16 units than it has bytes, so this reserve covers the
    // whole output.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        uint32_t code = 0;
        size_t extra = 0;
        // `min` rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it becomes
        // U+FFFD.
        uint32_t min = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            extra = 1;
            min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            extra = 2;
            min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            extra = 3;
            min = 0x10000;
        } else {
            // A continuation byte standing alone, or a lead byte of 0xF8 or above.
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // Every continuation byte must exist, so i + extra must still be an index inside the
        // input.
        bool valid = i + extra < utf8.size();
        for (size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                code = (code << 6) | (next & 0x3F);
            }
        }
        // Also rejects values past U+10FFFF and surrogate code points encoded directly, which
        // UTF-16 could not represent.
        if (!valid || code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Only the lead byte is skipped, so a valid sequence beginning at a later byte is
            // still read.
            ++i;
            continue;
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // Example U+1F600: minus 0x10000 gives 0xF600, so the high unit is 0xD800 + 0x3D =
            // 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Every UTF-16 unit produces at least one byte.
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        uint32_t code = utf16[i];
        // A high surrogate followed by a low one forms one code point and consumes both units.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // Lone or reversed surrogates become U+FFFD, which is then written as three bytes.
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

bool IsAsciiText(std::u16string_view text) {
    // True for empty text.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

}  // namespace kavrel
