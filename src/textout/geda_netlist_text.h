#pragma once

#include <string>

#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// The gEDA/PCB netlist of the document (UTF-8, LF): one line per written net (WrittenNets),
// "NAME CHIP-PIN CHIP-PIN ...", continued with " \" on the next line (indented by two blanks)
// before it would pass 80 bytes; a single longer item stands alone. The format has no quoting, so
// refused, naming it: an empty name, a name with a blank or a control character, a chip name
// with "-" (it splits CHIP-PIN), a name ending with "\" (it would continue the line), a lone
// surrogate, and a line over 254 bytes, which readers cut.
FileResult<std::string> BuildGedaNetlistFile(const Document& document);

}  // namespace kavrel
