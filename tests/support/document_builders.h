#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/document.h"
#include "model/text_columns.h"

namespace kavrel::test {

// A chip whose pins are named 1..n and sit on the given nets ("" for unconnected).
inline Chip ChipWithPins(std::u16string name, std::initializer_list<std::u16string> netNames) {
    Chip chip{std::move(name), {}, false};
    int32_t position = 0;
    for (const std::u16string& netName : netNames) {
        chip.Pins.push_back({DecimalText(++position), netName});
    }
    return chip;
}

// A chip whose pins are given as (pin name, net name) pairs.
inline Chip ChipWithNamedPins(
    std::u16string name, std::initializer_list<std::pair<const char16_t*, const char16_t*>> pins) {
    Chip chip{std::move(name), {}, false};
    for (const auto& [pin, net] : pins) {
        chip.Pins.push_back({pin, net});
    }
    return chip;
}

// A chip with `pinCount` pins named 1..pinCount, all on the net `netName`.
inline Chip ChipWithPinsOn(std::u16string name, int32_t pinCount, std::u16string_view netName) {
    Chip chip{std::move(name), {}, false};
    for (int32_t p = 1; p <= pinCount; ++p) {
        chip.Pins.push_back({DecimalText(p), std::u16string(netName)});
    }
    return chip;
}

// A chip with `pinCount` unconnected pins named 1..pinCount.
inline Chip UnconnectedChip(std::u16string name, int32_t pinCount) {
    return ChipWithPinsOn(std::move(name), pinCount, u"");
}

inline Net NetNamed(std::u16string name) {
    return Net{std::move(name), false};
}

inline std::vector<Net> NetsNamed(const std::vector<std::u16string>& names) {
    std::vector<Net> nets;
    for (const std::u16string& name : names) {
        nets.push_back(NetNamed(name));
    }
    return nets;
}

}  // namespace kavrel::test
