#pragma once

#include <string>
#include <string_view>

#include "files/file_error.h"
#include "model/row_format.h"  // DecimalText, for the messages

namespace kavrel {

// The text of a file's bytes. A file that starts with the UTF-8 byte order mark, or that is valid
// UTF-8 as a whole and holds multi-byte sequences, is UTF-8 (what editors on other systems save;
// code page 932 text with Japanese characters is almost never valid UTF-8); every other file is
// code page 932. Bytes that are not text in that encoding give an InvalidText error with the line
// of the first bad byte.
FileResult<std::u16string> DecodeFileText(std::string_view bytes);

// A reading error at `line` (no path yet).
FileError LineError(FileErrorKind kind, int32_t line, std::u16string reason,
                    std::u16string name = {});

}  // namespace kavrel
