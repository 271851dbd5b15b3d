#pragma once

#include <string>

#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// The OrCAD PCB II netlist of the document (code page 932, CR LF):
//   ( { OrCAD PCB II Netlist Format 2.00 written by Kavrel }
//    ( 00000001 "" U1 ""
//     ( 1 VCC )
//    )
//   )
// One block per chip in table order, its time stamp the chip's position in eight hexadecimal
// digits, an empty footprint and value, and each of its pins that is on a written net
// (WrittenNets) with that net. A name that is empty or holds a blank, "(", ")", "{", "}", "\" or
// a quote is written in quotes, with "\" and the quote escaped. Refused, naming it: a name with a
// control character or a character code page 932 cannot hold.
FileResult<std::string> BuildOrcadNetlistFile(const Document& document);

}  // namespace kavrel
