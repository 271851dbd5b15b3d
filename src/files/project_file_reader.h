#pragma once

#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"

namespace kavrel {

// Reads project file bytes into a new document (every AutoNamed and Selected flag false).
// Line 1 holds the net names separated by ","; every further line is a chip: its name, then
// pairs of pin name and net field; a pin name without a following "," is dropped. Names are
// taken as written. Lines end at CR LF, CR or LF; the text is code page 932 or UTF-8 (both as
// TextFileReader reads them). Empty pieces of the net line and empty chip lines are skipped.
// Refused with the line and the reason: a 0-byte file, bytes that are not text, more than 10000
// nets or chips, more than 32767 pins on one chip, a name longer than 1000 code units, a chip
// line with "," but no chip name before it. Errors carry no path.
FileResult<Document> ParseProjectFile(std::string_view bytes);

// Reads and parses the file at `path`; the error carries the path.
FileResult<Document> ReadProjectFile(std::u16string_view path,
                                     FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
