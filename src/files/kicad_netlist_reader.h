#pragma once

#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "files/imported_names.h"
#include "model/document.h"

namespace kavrel {

// A KiCad netlist read into a document, and the names that had to change on the way.
struct KicadNetlist {
    Document document;
    std::vector<NameChange> nameChanges;
};

// KiCad netlists larger than this are refused: the biggest real boards are well under 1 MB, and
// the token table of a file costs several times its size.
inline constexpr size_t kMaxKicadNetlistBytes = size_t{32} * 1024 * 1024;

// Reads the s-expression netlist KiCad's schematic editor writes ("(export (version D) ...)" of
// KiCad 4-5 and "(version \"E\")" of KiCad 6-8, UTF-8) into a new document built as the netlist
// text import builds one: chips sorted by name, pins in the import's pin order, nets in file
// order, no flag set.
// - Chips are the file's components and any other reference a net names. A chip whose library
//   part lists its pins ("libparts") gets exactly those pins and any further pin a net names;
//   any other chip gets the pins its nets name, completed with the missing lower numbers.
// - Nets are the file's nets, except a net "unconnected-(...)" with one node, which only marks
//   that pin as unconnected. Two nets of the same name stay two nets (the second is renamed).
// - Names the document or its files cannot hold are changed (StorableNames) and listed.
// Refused with the line and the reason: bytes that are not UTF-8, text that is not one balanced
// s-expression "(export ...)", no "nets" section, a node without "ref" or "pin", and the limits
// of a document (10000 nets, 10000 chips, 32767 pins on a chip, 2000000 pins in all). Errors
// carry no path.
FileResult<KicadNetlist> ParseKicadNetlist(std::string_view bytes);

// Reads and parses the file at `path`; the error carries the path.
FileResult<KicadNetlist> ReadKicadNetlistFile(std::u16string_view path,
                                              FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
