#pragma once

#include <string>
#include <string_view>

#include "files/file_error.h"
#include "model/text_columns.h"  // DecimalText, for the messages

namespace kavrel {

// Code page 932 bytes as text, or an InvalidText error with the line of the first bad byte.
FileResult<std::u16string> DecodeFileText(std::string_view bytes);

// A reading error at `line` (no path yet).
FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason,
                    std::u16string name = {});

}  // namespace kavrel
