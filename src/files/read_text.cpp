/*
 * Builds the line-located FileError values the file readers return. For an overlong name, the
 * quoted name goes both into the reason text and into the error's name field.
 */
#include "files/read_text.h"

#include "model/name_rules.h"

namespace kavrel {

FileError NameTooLongError(std::u16string_view name, int32_t line) {
    const std::u16string quoted = QuotedInMessage(name);
    return LineError(FileErrorKind::LimitExceeded, line,
                     u"名前「" + quoted + u"」が長すぎます（" +
                         DecimalText(static_cast<int64_t>(kMaxNameLength)) + u"文字まで）。",
                     quoted);
}

FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason, std::u16string name) {
    return FileError{kind, {}, line, std::move(reason), std::move(name)};
}

}  // namespace kavrel
