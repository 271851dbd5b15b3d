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

Cp932Encoder::Cp932Encoder() = default;
Cp932Encoder::~Cp932Encoder() = default;

std::variant<std::string, Cp932Unencodable> Cp932Encoder::Encode(std::u16string_view text) {
    if (IsAscii(text)) {
        return std::string(text.begin(), text.end());
    }
    utf16le_.clear();
    utf16le_.reserve(text.size() * 2);
    for (const char16_t c : text) {
        utf16le_.push_back(static_cast<char>(c & 0xFF));
        utf16le_.push_back(static_cast<char>(c >> 8));
    }
    if (!handle_) {
        handle_ = std::make_unique<IconvHandle>("CP932", "UTF-16LE");
    } else {
        // Back to the initial state, whatever the last text left behind.
        iconv(handle_->get(), nullptr, nullptr, nullptr, nullptr);
    }
    std::string bytes;
    const size_t failed = Convert(handle_->get(), utf16le_, bytes);
    if (failed != std::string_view::npos) {
        const size_t offset = failed / 2;
        return Cp932Unencodable{offset, CharacterAt(text, offset)};
    }
    return bytes;
}

std::variant<std::string, Cp932Unencodable> EncodeCp932(std::u16string_view text) {
    Cp932Encoder encoder;
    return encoder.Encode(text);
}

bool IsCp932Encodable(std::u16string_view text) {
    return IsAscii(text) || std::holds_alternative<std::string>(EncodeCp932(text));
}

std::variant<std::u16string, Cp932Invalid> DecodeCp932(std::string_view bytes) {
    const IconvHandle handle("UTF-16LE", "CP932");
    std::string utf16le;
    const size_t failed = Convert(handle.get(), bytes, utf16le);
    if (failed != std::string_view::npos) {
        return Cp932Invalid{failed};
    }
    std::u16string text;
    text.reserve(utf16le.size() / 2);
    for (size_t i = 0; i + 1 < utf16le.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(utf16le[i]) |
                                             (static_cast<unsigned char>(utf16le[i + 1]) << 8)));
    }
    return text;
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
