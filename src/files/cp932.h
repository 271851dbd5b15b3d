#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace kavrel {

class IconvHandle;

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

// Encodes text after text with one converter, opened at the first text that is not plain ASCII.
// For walks that encode many names; EncodeCp932 opens a converter per call.
class Cp932Encoder {
  public:
    Cp932Encoder();
    ~Cp932Encoder();
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    std::variant<std::string, Cp932Unencodable> Encode(std::u16string_view text);

  private:
    std::unique_ptr<IconvHandle> handle_;
    std::string utf16le_;  // scratch, kept for its capacity
};

// True when every character of the text survives EncodeCp932.
bool IsCp932Encodable(std::u16string_view text);

// Decodes code page 932 bytes. Invalid or truncated sequences are reported, never replaced.
std::variant<std::u16string, Cp932Invalid> DecodeCp932(std::string_view bytes);

// "U+301C" style text for messages.
std::u16string CodePointText(char32_t character);

}  // namespace kavrel
