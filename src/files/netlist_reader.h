#pragma once

#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"

namespace kavrel {

// Reads a netlist text (code page 932 or UTF-8, as TextFileReader reads them) into a new
// document. The text is a series of blocks "net[chip-pin,chip-pin,...]"; lines end at CR LF, CR
// or LF and are joined with nothing between them, a line holds at most one "]" and ends a block
// there, and text after the last "]" is ignored. Blanks (U+0020) around net names and pin
// references are dropped. Blocks with the same net name make one net. Chips come sorted by name
// in code-unit order; each chip gets the missing pin numbers 1..highest-1 as unconnected pins,
// and its pins are ordered numeric ones first by value, then the others by name. Nets keep file
// order; no flag is set.
//
// Refused with the line and the reason: bytes that are not text, a line with a second "]", a
// block without "[" or with a second "[", an empty net name, a net name with ",", an item
// without "-" (also an empty item), an empty chip name, a name longer than 1000 code units, a
// numeric pin name outside -32768..32767, more than 10000 nets or chips, more than 32767 pins on
// a chip (counting the added ones), and more than 2000000 pins in all. Errors carry no path.
FileResult<Document> ParseNetlist(std::string_view bytes);

// Reads and parses the file at `path`; the error carries the path.
FileResult<Document> ReadNetlistFile(std::u16string_view path,
                                     FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
