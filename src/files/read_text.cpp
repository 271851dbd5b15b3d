#include "files/read_text.h"

#include <variant>

#include "files/cp932.h"
#include "files/text_lines.h"

namespace kavrel {

FileResult<std::u16string> DecodeFileText(std::string_view bytes) {
    auto decoded = DecodeCp932(bytes);
    if (const auto* bad = std::get_if<Cp932Invalid>(&decoded)) {
        return LineError(FileErrorKind::InvalidText, LineNumberAtByte(bytes, bad->offset),
                         u"Shift_JIS（コードページ932）の文字として読めないバイトがあります（" +
                             DecimalText(static_cast<int64_t>(bad->offset) + 1) + u"バイト目）。");
    }
    return std::get<std::u16string>(std::move(decoded));
}

FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason, std::u16string name) {
    return FileError{kind, {}, line, std::move(reason), std::move(name)};
}

}  // namespace kavrel
