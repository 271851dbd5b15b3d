#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kavrel {

// Reads a text line by line without keeping the lines. CR LF, a lone CR and a lone LF each end a
// line: names cannot hold line breaks, and files that went through git or an editor on another
// system come back with LF or CR alone. Text after the last line end is one more line; a text
// that ends with a line end has no empty line after it, and an empty text has no lines at all.
class LineReader {
  public:
    explicit LineReader(std::u16string_view text) : text_(text) {}

    // The next line without its line end, or nothing after the last line.
    std::optional<std::u16string_view> Next();

    // The 1-based number of the line Next returned last (0 before the first).
    int32_t LineNumber() const { return lineNumber_; }

  private:
    std::u16string_view text_;
    size_t position_ = 0;
    int32_t lineNumber_ = 0;
};

// All lines of a text, by the same rule.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// The 1-based line, by the same rule, on which the byte at `offset` of a file lies. CR and LF
// never occur inside a code page 932 double-byte character nor inside a UTF-8 sequence, so the
// bytes can be counted directly.
int32_t LineNumberAtByte(std::string_view bytes, size_t offset);

}  // namespace kavrel
