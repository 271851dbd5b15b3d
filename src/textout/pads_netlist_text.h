#pragma once

#include <string>

#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// The PADS-PCB netlist of the document (code page 932, CR LF): "*PADS-PCB*", "*PART*" with one
// line per chip (its name; the document knows no decals), "*NET*", then per written net
// (WrittenNets) a line "*SIGNAL* NAME" and its pins as "CHIP.PIN" items, blank-separated, on
// lines of at most 80 bytes (a single longer item stands alone), and "*END*". No blank lines:
// readers take them for an empty item. The format has no quoting, so refused, naming it: an empty
// name, a name with a blank or a control character, a chip name with "." (it splits CHIP.PIN) or
// starting with "*" (a section line), a character code page 932 cannot hold, and a line of 1000
// bytes or more.
FileResult<std::string> BuildPadsNetlistFile(const Document& document);

}  // namespace kavrel
