#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// The first name that the netlist file or the NC pin file could not carry, as a NameNotStorable
// error without a path: a written net's name with ",", "[", "]" or a line break, or a chip or pin
// name of a pin that either file lists with ",", "[", "]" or a line break (a chip name also with
// "-"), or any of these names with a character code page 932 cannot hold; a chip or pin name with
// blanks at either end (the import drops them); two written net names, or two listed chip names,
// that the import would read as one (the same once trimmed, or once code page 932 maps a
// look-alike to its twin). Nets are checked first, then the chips in table order.
std::optional<FileError> FindUnexportableName(const Document& document);

// The bytes of an exported file: `text` followed by CR LF, in code page 932. A character the code
// page cannot hold is never replaced: the error (NameNotStorable, without a path) names the piece
// of the text between separators that holds it, the pin reference or net name the user sees.
// Bytes that the import would read as UTF-8 are refused too (CheckNotReadAsUtf8).
FileResult<std::string> EncodeExportFile(std::u16string_view text);

}  // namespace kavrel
