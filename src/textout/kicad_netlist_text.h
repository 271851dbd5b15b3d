#pragma once

#include <string>

#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// The KiCad 6-8 netlist ("(export (version \"E\") ...)", UTF-8, LF) of the document, as KiCad's
// PCB editor imports it: a component per chip (reference, empty value and footprint) and a net
// per written net (WrittenNets) with its code, name and nodes. Every string is quoted, with "\"
// and the quote escaped. Refused, naming it: a name with a control character or a lone
// surrogate.
FileResult<std::string> BuildKicadNetlistFile(const Document& document);

}  // namespace kavrel
