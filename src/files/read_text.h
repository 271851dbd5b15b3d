#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "model/text_columns.h"  // DecimalText, for the messages

namespace kavrel {

// A LimitExceeded error at `line` when `name` is longer than names may be; nothing otherwise.
std::optional<FileError> CheckNameLength(std::u16string_view name, int32_t line);

// A reading error at `line` (no path yet).
FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason,
                    std::u16string name = {});

}  // namespace kavrel
