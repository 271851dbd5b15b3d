#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "files/iconv_handle.h"

namespace kavrel {

// The first character of a text that code page 932 cannot hold.
struct Cp932Unencodable {
    size_t offset = 0;       // UTF-16 code unit offset in the text
    char32_t character = 0;  // the character (a lone surrogate is reported as itself)

    bool operator==(const Cp932Unencodable&) const = default;
};

// The first byte sequence that is not code page 932 text.
struct Cp932Invalid {
    size_t offset = 0;  // byte offset in the input

    bool operator==(const Cp932Invalid&) const = default;
};

// Encodes with glibc's CP932 converter. Characters it cannot hold are reported, never replaced.
// The converter maps a few look-alikes to their code page 932 twin (U+301C WAVE DASH is written
// as the byte pair of U+FF5E); those count as encodable.
std::variant<std::string, Cp932Unencodable> EncodeCp932(std::u16string_view text);

// Encodes text after text with one converter, opened at the first text that is not plain ASCII,
// for walks that encode many names (EncodeCp932 opens a converter per call). ASCII is copied
// without the converter; only the runs of other characters go through it.
class Cp932Encoder {
  public:
    // Appends the bytes of `text` to `out`. Returns the first character the code page cannot
    // hold (its offset in `text`; `out` then holds the bytes before it), or nothing.
    std::optional<Cp932Unencodable> Append(std::u16string_view text, std::string& out);

    std::variant<std::string, Cp932Unencodable> Encode(std::u16string_view text);

  private:
    std::optional<IconvHandle> handle_;
};

// True when every character of the text survives EncodeCp932.
bool IsCp932Encodable(std::u16string_view text);

// The text as a code page 932 file gives it back: the look-alikes EncodeCp932 maps to their twin
// come back as that twin. A text the code page cannot hold comes back unchanged.
std::u16string Cp932ReadBack(std::u16string_view text);

// Decodes code page 932 bytes. Invalid or truncated sequences are reported, never replaced.
std::variant<std::u16string, Cp932Invalid> DecodeCp932(std::string_view bytes);

// Decodes code page 932 text piece by piece with one converter, appending to a text without a
// buffer the size of the input. ASCII is widened without the converter (the converter is opened
// at the first byte that is not ASCII); only the runs of other characters go through it.
class Cp932Decoder {
  public:
    // Appends the text of `bytes` to `out`. Returns the offset of the first byte that does not
    // start a valid (complete) sequence, or nothing when every byte was decoded.
    std::optional<size_t> Append(std::string_view bytes, std::u16string& out);

  private:
    std::optional<IconvHandle> handle_;
};

// The names of one kind as a code page 932 file gives them back, with one encoder and one
// decoder for a walk over many names.
class Cp932ReadBackConverter {
  public:
    // The text as the file gives it back (see Cp932ReadBack).
    std::u16string ReadBack(std::u16string_view text);

  private:
    Cp932Encoder encoder_;
    Cp932Decoder decoder_;
    std::string bytes_;  // scratch, kept for its capacity
};

// "U+301C" style text for messages.
std::u16string CodePointText(char32_t character);

}  // namespace kavrel
