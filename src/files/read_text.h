#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "model/name_rules.h"
#include "model/text_columns.h"  // DecimalText, for the messages

namespace kavrel {

// The LimitExceeded error at `line` for `name`, which is longer than names may be.
FileError NameTooLongError(std::u16string_view name, int32_t line);

// A LimitExceeded error at `line` when `name` is longer than names may be; nothing otherwise.
// Inline: the readers ask for every name of a file.
inline std::optional<FileError> CheckNameLength(std::u16string_view name, int32_t line) {
    if (IsWithinNameLength(name)) {
        return std::nullopt;
    }
    return NameTooLongError(name, line);
}

// A reading error at `line` (no path yet).
FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason,
                    std::u16string name = {});

}  // namespace kavrel
