#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"

namespace kavrel {

// The project file text: the net line (net names trimmed of blanks, separated by ","), then one
// line per chip (name, then "," pin name "," trimmed net field for each pin); CR LF after every
// line.
std::u16string ProjectFileText(const Document& document);

// The first name the project file cannot hold, as a NameNotStorable error without a path: a
// name containing "," or a line break, a character code page 932 cannot hold, a chip or net
// name that would be empty in the file (it would not come back), or a net (chip) name that
// another net (chip) name becomes in the file: once blanks are trimmed, or once code page 932
// maps a look-alike to its twin. Nets are checked first, then each chip with its pins, in table
// order.
std::optional<FileError> FindUnstorableName(const Document& document);

// The project file bytes in code page 932, or the first name that cannot be stored; also refused
// are bytes that opening would read as UTF-8 (CheckNotReadAsUtf8).
FileResult<std::string> EncodeProjectFile(const Document& document);

// Checks, encodes and writes the document to `path` atomically. The error carries the path.
std::optional<FileError> WriteProjectFile(const Document& document, std::u16string_view path,
                                          FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
