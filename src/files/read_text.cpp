#include "files/read_text.h"

#include <variant>

#include "files/cp932.h"
#include "files/text_lines.h"
#include "files/utf8_text.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

FileError InvalidByte(std::string_view bytes, size_t offset, std::u16string_view encoding) {
    return LineError(FileErrorKind::InvalidText, LineNumberAtByte(bytes, offset),
                     std::u16string(encoding) + u"の文字として読めないバイトがあります（" +
                         DecimalText(static_cast<int64_t>(offset) + 1) + u"バイト目）。");
}

}  // namespace

FileResult<std::u16string> DecodeFileText(std::string_view bytes) {
    const bool byteOrderMark = bytes.starts_with(kUtf8ByteOrderMark);
    const Utf8Check utf8 = CheckUtf8(bytes);
    if (byteOrderMark || (!utf8.firstInvalid && utf8.hasMultiByte)) {
        if (utf8.firstInvalid) {
            return InvalidByte(bytes, *utf8.firstInvalid, u"UTF-8");
        }
        return Utf8ToUtf16(byteOrderMark ? bytes.substr(kUtf8ByteOrderMark.size()) : bytes);
    }
    auto decoded = DecodeCp932(bytes);
    if (const auto* bad = std::get_if<Cp932Invalid>(&decoded)) {
        return InvalidByte(bytes, bad->offset, u"Shift_JIS（コードページ932）");
    }
    return std::get<std::u16string>(std::move(decoded));
}

FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason, std::u16string name) {
    return FileError{kind, {}, line, std::move(reason), std::move(name)};
}

}  // namespace kavrel
