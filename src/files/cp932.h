#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    // The code of a character of the basic plane other than a surrogate: the code page is one
    // table from character to one or two bytes, so each character is converted once per walk
    // and remembered (a call of the converter costs far more than the look-up).
    uint16_t CodeOf(char16_t character);
    // Converts `units` through the converter, appending; npos, or the offset of the first unit
    // it refused.
    size_t Convert(std::u16string_view units, std::string& out);

    std::optional<IconvHandle> handle_;
    // CodeOf's table, in pages of 256 characters made when first needed: 0 not yet known,
    // 0x01XX one byte XX, a lead byte and a trail byte, or kNotOneCode.
    std::vector<std::unique_ptr<std::array<uint16_t, 256>>> codes_;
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
    // The text through the encoder and the decoder.
    std::u16string ReadBackWhole(std::u16string_view text);
    // What one character of the basic plane (not a surrogate) comes back as, remembered per
    // character; 0xFFFF when it does not come back as one character of its own (a text holding
    // it goes through ReadBackWhole).
    char16_t ReadBackOf(char16_t character);

    std::vector<std::unique_ptr<std::array<char16_t, 256>>> readBacks_;
    Cp932Encoder encoder_;
    Cp932Decoder decoder_;
    std::string bytes_;  // scratch, kept for its capacity
};

// "U+301C" style text for messages.
std::u16string CodePointText(char32_t character);

}  // namespace kavrel
