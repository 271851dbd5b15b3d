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

}  // namespace kavrel
