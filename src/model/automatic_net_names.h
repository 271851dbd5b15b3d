#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/document.h"

namespace kavrel {

// The first number free for a numbered net name: one above the highest number n of any net named
// upper-case "N" followed by text that reads as a number, and at least 1. Numbers are wide
// (N40000 is followed by 40001); names such as "NX" or "n5" do not count.
int64_t FirstFreeNetNumber(const std::vector<Net>& nets);

// For a number of 0 or more: "N" followed by it written with at least four digits, zero-padded: 13
// -> "N0013", 40001 -> "N40001".
std::u16string NumberedNetName(int64_t number);

// Marks every net whose name holds a "-" as automatically named: it was made from a pin
// reference, or looks like one, and is offered for renaming with the nets the wiring buttons
// named.
void MarkAutomaticNetNames(Document& document);

bool HasAutomaticNetNames(const Document& document);

// Gives every automatically named net, in table order, the next numbered name "N0001", ...
// above the highest number already in use, and carries its pins along; the nets keep their
// places and are no longer automatically named. One pass over the pins whatever the number of
// nets renamed.
void NumberAutomaticNetNames(Document& document);

}  // namespace kavrel
