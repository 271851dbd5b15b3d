#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/cp932.h"
#include "files/file_error.h"

namespace kavrel {

// Reads the lines of a file's bytes one at a time, decoding each on the way, so that reading
// keeps no copy of the whole text. CR LF, a lone CR and a lone LF each end a line: names cannot
// hold line breaks, and files that went through git or an editor on another system come back
// with LF or CR alone. Text after the last line end is one more line; a file that ends with a
// line end has no empty line after it.
//
// A file that starts with the UTF-8 byte order mark, or that is valid UTF-8 as a whole and holds
// multi-byte sequences, is UTF-8 (what editors on other systems save; code page 932 text with
// Japanese characters is almost never valid UTF-8); every other file is code page 932.
class TextFileReader {
  public:
    explicit TextFileReader(std::string_view bytes);

    // Appends the next line's text, without its line end, to `out`. False after the last line,
    // and at bytes that are not text in the file's encoding (then error() tells the line).
    bool AppendNextLine(std::u16string& out);

    // The 1-based number of the line read last (0 before the first).
    int32_t LineNumber() const { return lineNumber_; }

    // An InvalidText error (no path) once a line held bytes that are not text.
    const std::optional<FileError>& error() const { return error_; }

  private:
    std::string_view bytes_;
    size_t position_ = 0;
    int32_t lineNumber_ = 0;
    bool utf8_ = false;
    std::optional<size_t> firstInvalidUtf8_;  // in a file with a byte order mark
    std::optional<Cp932Decoder> cp932_;       // made at the first line that needs it
    std::optional<FileError> error_;
};

// The 1-based line, by the same rule, on which the byte at `offset` of a file lies. CR and LF
// never occur inside a code page 932 double-byte character nor inside a UTF-8 sequence, so the
// bytes can be counted directly.
int32_t LineNumberAtByte(std::string_view bytes, size_t offset);

}  // namespace kavrel
