#include "files/cp932.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <stdexcept>

#include "files/iconv_handle.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

char32_t CharacterAt(std::u16string_view text, size_t offset) {
    const char16_t lead = text[offset];
    if (lead >= 0xD800 && lead <= 0xDBFF && offset + 1 < text.size()) {
        const char16_t trail = text[offset + 1];
        if (trail >= 0xDC00 && trail <= 0xDFFF) {
            return 0x10000 + ((static_cast<char32_t>(lead) - 0xD800) << 10) +
                   (static_cast<char32_t>(trail) - 0xDC00);
        }
    }
    return lead;
}

// UTF-16 in this machine's byte order, as char16_t is held in memory.
constexpr const char* kNativeUtf16 =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// A stretch of fewer ASCII characters than this between other characters goes through the
// converter with them: a call of the converter costs about as much as converting that many.
constexpr size_t kShortAscii = 16;

// Code page 932 bytes that start a two-byte character; the second byte may be in the ASCII
// range (0x40-0x7E), so a run of such characters ends only after a complete character.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Runs iconv over the whole input, appending its output. Returns the input byte offset of the
// first sequence the converter refused, or npos when everything was converted; the converter is
// back in its initial state either way.
size_t ConvertAppending(iconv_t handle, std::string_view input, std::string& output) {
    const size_t start = output.size();
    output.resize(start + input.size() * 2 + 16);
    char* in = const_cast<char*>(input.data());  // iconv's signature; the input is not changed
    size_t inLeft = input.size();
    size_t written = start;
    while (inLeft > 0) {
        char* out = output.data() + written;
        size_t outLeft = output.size() - written;
        const size_t result = iconv(handle, &in, &inLeft, &out, &outLeft);
        written = output.size() - outLeft;
        if (result != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        // EILSEQ: an invalid or unconvertible sequence; EINVAL: a sequence cut off at the end.
        output.resize(written);
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        return input.size() - inLeft;
    }
    output.resize(written);
    return std::string_view::npos;
}

constexpr uint16_t kNotOneCode = 0xFFFF;  // no lead byte is 0xFF

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The page of `character` in a table made of pages of 256, made when first needed.
template <typename Entry>
Entry& TableEntry(std::vector<std::unique_ptr<std::array<Entry, 256>>>& pages, char16_t character) {
    if (pages.empty()) {
        pages.resize(256);
    }
    std::unique_ptr<std::array<Entry, 256>>& page = pages[character >> 8];
    if (!page) {
        page = std::make_unique<std::array<Entry, 256>>();  // all 0: nothing known yet
    }
    return (*page)[character & 0xFF];
}

}  // namespace

size_t Cp932Encoder::Convert(std::u16string_view units, std::string& out) {
    if (!handle_) {
        handle_.emplace("CP932", kNativeUtf16);
    }
    // The converter reads the code units where they are, in this machine's byte order.
    const std::string_view bytes(reinterpret_cast<const char*>(units.data()),
                                 units.size() * sizeof(char16_t));
    const size_t failed = ConvertAppending(handle_->get(), bytes, out);
    return failed == std::string_view::npos ? failed : failed / sizeof(char16_t);
}

uint16_t Cp932Encoder::CodeOf(char16_t character) {
    uint16_t& code = TableEntry(codes_, character);
    if (code == 0) {
        std::string bytes;
        if (Convert(std::u16string_view(&character, 1), bytes) != std::string_view::npos) {
            code = kNotOneCode;
        } else if (bytes.size() == 1) {
            code = static_cast<uint16_t>(0x100 | static_cast<unsigned char>(bytes[0]));
        } else if (bytes.size() == 2 && static_cast<unsigned char>(bytes[0]) > 0x01 &&
                   static_cast<unsigned char>(bytes[0]) < 0xFF) {
            code = static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                         static_cast<unsigned char>(bytes[1]));
        } else {
            code = kNotOneCode;
        }
    }
    return code;
}

std::optional<Cp932Unencodable> Cp932Encoder::Append(std::u16string_view text, std::string& out) {
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && text[end] < 0x80) {
            ++end;
        }
        const size_t copied = out.size();
        out.resize(copied + (end - i));
        for (size_t k = i; k < end; ++k) {
            out[copied + (k - i)] = static_cast<char>(text[k]);
        }
        // The other characters one by one, each through the table; a surrogate, or a character
        // the table does not hold as one code, through the converter (with its pair).
        for (i = end; i < text.size() && text[i] >= 0x80; ++i) {
            const char16_t unit = text[i];
            const uint16_t code = IsSurrogate(unit) ? kNotOneCode : CodeOf(unit);
            if (code == kNotOneCode) {
                const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                                  text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
                const size_t failed = Convert(text.substr(i, pair ? 2 : 1), out);
                if (failed != std::string_view::npos) {
                    return Cp932Unencodable{i + failed, CharacterAt(text, i + failed)};
                }
                i += pair ? 1 : 0;
            } else if (code >> 8 == 0x01) {
                out.push_back(static_cast<char>(code & 0xFF));
            } else {
                out.push_back(static_cast<char>(code >> 8));
                out.push_back(static_cast<char>(code & 0xFF));
            }
        }
    }
    return std::nullopt;
}

std::variant<std::string, Cp932Unencodable> Cp932Encoder::Encode(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    if (const std::optional<Cp932Unencodable> bad = Append(text, bytes)) {
        return *bad;
    }
    return bytes;
}

std::variant<std::string, Cp932Unencodable> EncodeCp932(std::u16string_view text) {
    return Cp932Encoder().Encode(text);
}

bool IsCp932Encodable(std::u16string_view text) {
    return IsAsciiText(text) || std::holds_alternative<std::string>(EncodeCp932(text));
}

std::u16string Cp932ReadBack(std::u16string_view text) {
    return Cp932ReadBackConverter().ReadBack(text);
}

std::u16string Cp932ReadBackConverter::ReadBack(std::u16string_view text) {
    // Code page 932 is a table of single characters both ways, so a text comes back character
    // by character; each character's way back is found once. A text with a surrogate, or with a
    // character that does not come back as one of its own (one the code page cannot hold leaves
    // the whole text unchanged), goes the whole way at once.
    std::u16string back(text);
    for (char16_t& unit : back) {
        if (unit < 0x80) {
            continue;
        }
        const char16_t readBack = IsSurrogate(unit) ? char16_t{0xFFFF} : ReadBackOf(unit);
        if (readBack == 0xFFFF) {
            return ReadBackWhole(text);
        }
        unit = readBack;
    }
    return back;
}

char16_t Cp932ReadBackConverter::ReadBackOf(char16_t character) {
    char16_t& readBack = TableEntry(readBacks_, character);
    if (readBack == 0) {
        const std::u16string_view text(&character, 1);
        bytes_.clear();
        std::u16string back;
        const bool comesBack = !encoder_.Append(text, bytes_) && !decoder_.Append(bytes_, back) &&
                               back.size() == 1 && back[0] != 0;
        readBack = comesBack ? back[0] : char16_t{0xFFFF};
    }
    return readBack;
}

std::u16string Cp932ReadBackConverter::ReadBackWhole(std::u16string_view text) {
    if (IsAsciiText(text)) {
        return std::u16string(text);
    }
    bytes_.clear();
    if (encoder_.Append(text, bytes_)) {
        return std::u16string(text);
    }
    std::u16string back;
    back.reserve(bytes_.size());
    if (decoder_.Append(bytes_, back)) {
        return std::u16string(text);
    }
    return back;
}

std::variant<std::u16string, Cp932Invalid> DecodeCp932(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    if (const std::optional<size_t> failed = Cp932Decoder().Append(bytes, text)) {
        return Cp932Invalid{*failed};
    }
    return text;
}

std::optional<size_t> Cp932Decoder::Append(std::string_view bytes, std::u16string& out) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t i = 0;
    while (i < bytes.size()) {
        // ASCII needs no converter, and most files are mostly ASCII.
        size_t end = i;
        while (end < bytes.size() && byte(end) < 0x80) {
            ++end;
        }
        const size_t widened = out.size();
        out.resize(widened + (end - i));
        for (size_t k = i; k < end; ++k) {
            out[widened + (k - i)] = static_cast<char16_t>(byte(k));
        }
        if (end == bytes.size()) {
            break;
        }
        // The run of other characters, to the first long stretch of ASCII that starts at a
        // character (a short one goes through the converter with them).
        i = end;
        while (end < bytes.size()) {
            if (byte(end) >= 0x80) {
                end += IsLeadByte(byte(end)) ? 2 : 1;
                continue;
            }
            size_t ascii = end;
            while (ascii < bytes.size() && ascii - end < kShortAscii && byte(ascii) < 0x80) {
                ++ascii;
            }
            if (ascii == bytes.size() || ascii - end >= kShortAscii) {
                break;
            }
            end = ascii;
        }
        end = std::min(end, bytes.size());
        if (!handle_) {
            handle_.emplace(kNativeUtf16, "CP932");
        }
        char* in = const_cast<char*>(bytes.data() + i);  // iconv's signature; not changed
        size_t inLeft = end - i;
        // The converter writes code units in this machine's byte order, so they are copied whole.
        char16_t buffer[8192];
        while (inLeft > 0) {
            char* converted = reinterpret_cast<char*>(buffer);
            size_t bufferLeft = sizeof buffer;
            const size_t result = iconv(handle_->get(), &in, &inLeft, &converted, &bufferLeft);
            const int error = errno;
            out.append(buffer, (sizeof buffer - bufferLeft) / sizeof(char16_t));
            if (result == static_cast<size_t>(-1) && error != E2BIG) {
                // EILSEQ: an invalid sequence; EINVAL: a sequence cut off at the end.
                iconv(handle_->get(), nullptr, nullptr, nullptr, nullptr);
                return static_cast<size_t>(in - bytes.data());
            }
        }
        i = end;
    }
    return std::nullopt;
}

std::u16string CodePointText(char32_t character) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string digits;
    for (char32_t rest = character; rest != 0 || digits.size() < 4; rest >>= 4) {
        digits.insert(digits.begin(), kHex[rest & 0xF]);
    }
    return u"U+" + digits;
}

}  // namespace kavrel
