#include "files/cp932.h"

#include <cerrno>
#include <stdexcept>

#include "files/iconv_handle.h"

namespace kavrel {

namespace {

bool IsAscii(std::u16string_view text) {
    for (const char16_t c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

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

// Runs iconv over the whole input. Returns the input byte offset of the first sequence the
// converter refused, or npos when everything was converted.
size_t Convert(iconv_t handle, std::string_view input, std::string& output) {
    output.assign(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());  // iconv's signature; the input is not changed
    size_t inLeft = input.size();
    size_t written = 0;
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
        return input.size() - inLeft;
    }
    output.resize(written);
    return std::string_view::npos;
}

}  // namespace

std::variant<std::string, Cp932Unencodable> EncodeCp932(std::u16string_view text) {
    if (IsAscii(text)) {
        return std::string(text.begin(), text.end());
    }
    std::string utf16le;
    utf16le.reserve(text.size() * 2);
    for (const char16_t c : text) {
        utf16le.push_back(static_cast<char>(c & 0xFF));
        utf16le.push_back(static_cast<char>(c >> 8));
    }
    const IconvHandle handle("CP932", "UTF-16LE");
    std::string bytes;
    const size_t failed = Convert(handle.get(), utf16le, bytes);
    if (failed != std::string_view::npos) {
        const size_t offset = failed / 2;
        return Cp932Unencodable{offset, CharacterAt(text, offset)};
    }
    return bytes;
}

bool IsCp932Encodable(std::u16string_view text) {
    return IsAscii(text) || std::holds_alternative<std::string>(EncodeCp932(text));
}

std::u16string Cp932ReadBack(std::u16string_view text) {
    if (IsAscii(text)) {
        return std::u16string(text);
    }
    const auto encoded = EncodeCp932(text);
    if (const auto* bytes = std::get_if<std::string>(&encoded)) {
        if (auto decoded = DecodeCp932(*bytes); std::holds_alternative<std::u16string>(decoded)) {
            return std::get<std::u16string>(std::move(decoded));
        }
    }
    return std::u16string(text);
}

std::variant<std::u16string, Cp932Invalid> DecodeCp932(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    if (const std::optional<size_t> failed = Cp932Decoder().Append(bytes, text)) {
        return Cp932Invalid{*failed};
    }
    return text;
}

Cp932Decoder::Cp932Decoder() : handle_("UTF-16LE", "CP932") {}

std::optional<size_t> Cp932Decoder::Append(std::string_view bytes, std::u16string& out) {
    char* in = const_cast<char*>(bytes.data());  // iconv's signature; the input is not changed
    size_t inLeft = bytes.size();
    char buffer[16384];
    while (inLeft > 0) {
        // ASCII needs no converter, and most files are mostly ASCII.
        if (static_cast<unsigned char>(*in) < 0x80) {
            out.push_back(static_cast<char16_t>(*in));
            ++in;
            --inLeft;
            continue;
        }
        char* converted = buffer;
        size_t bufferLeft = sizeof buffer;
        const size_t result = iconv(handle_.get(), &in, &inLeft, &converted, &bufferLeft);
        const int error = errno;
        for (const char* unit = buffer; unit + 1 < converted; unit += 2) {
            out.push_back(static_cast<char16_t>(static_cast<unsigned char>(unit[0]) |
                                                (static_cast<unsigned char>(unit[1]) << 8)));
        }
        if (result == static_cast<size_t>(-1) && error != E2BIG) {
            // EILSEQ: an invalid sequence; EINVAL: a sequence cut off at the end.
            return bytes.size() - inLeft;
        }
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
