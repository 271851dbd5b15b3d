#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kavrel {

// A text cut into lines. CR LF ends a line, and so does a lone CR; a lone LF is an ordinary
// character of its line. Text after the last line end is one more line; a text that ends with a
// line end has no empty line after it, and an empty text has no lines at all.
struct TextLines {
    std::vector<std::u16string_view> lines;  // views into the text that was split
    bool lastLineUnterminated = false;       // the text did not end with a line end
};

TextLines SplitLines(std::u16string_view text);

// The 1-based line, by the same rule, on which the byte at `offset` of a code page 932 file
// lies. CR and LF never occur inside a code page 932 double-byte character, so the bytes can be
// counted directly.
int32_t LineNumberAtByte(std::string_view bytes, size_t offset);

}  // namespace kavrel
