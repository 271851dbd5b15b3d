#pragma once

#include <vector>

#include "check/finding.h"
#include "model/document.h"

namespace kavrel {

// Every finding of the net check over `document`, errors first, then warnings, then info; within
// a severity by kind (the order of FindingKind), and within a kind in table order (nets by
// position, chips by position and their pins by position). Reads the document only.
//
// Errors: a pin on a net name that no net has ("NC" counts as the no-connection net even when no
// such net is registered, as the NC pin file takes it); a pin name that a chip holds twice (one
// finding per name, at its second pin); net names that are equal once blanks are trimmed (one
// finding per name, at its second net); a chip, pin or net name that the project file or the
// netlist files cannot hold.
// Warnings: a net with no pins; a net other than "NC" with exactly one pin; a chip's unconnected
// pins; a chip with no pins. Info: a chip's pins on "NC"; a net still named automatically (marked
// so, or holding a "-" as the export takes it).
std::vector<Finding> CheckDocument(const Document& document);

}  // namespace kavrel
