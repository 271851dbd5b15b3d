#pragma once

#include <compare>
#include <cstdint>

namespace kavrel {

// Where a pin stands in the document: the chip's position and the pin's position on it (both
// 1-based). A list row that shows a pin keeps its address, so commands act on that pin whatever
// the row's text shows.
struct PinAddress {
    int32_t chip = 0;
    int32_t pin = 0;

    auto operator<=>(const PinAddress&) const = default;
};

}  // namespace kavrel
