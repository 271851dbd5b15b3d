#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/row_format.h"
#include "model/unicode.h"

namespace kavrel::testing {

// A chip whose pins are named 1..n and sit on the given nets ("" for unconnected).
inline Chip ChipWithPins(std::u16string name, std::initializer_list<std::u16string> netNames) {
    Chip chip{std::move(name), {}, false};
    int32_t position = 0;
    for (const std::u16string& netName : netNames) {
        chip.Pins.push_back({DecimalText(++position), netName});
    }
    return chip;
}

// A chip with `pinCount` unconnected pins named 1..pinCount.
inline Chip UnconnectedChip(std::u16string name, int32_t pinCount) {
    Chip chip{std::move(name), {}, false};
    for (int32_t p = 1; p <= pinCount; ++p) {
        chip.Pins.push_back({DecimalText(p), {}});
    }
    return chip;
}

inline std::vector<Net> NetsNamed(std::initializer_list<std::u16string> names) {
    std::vector<Net> nets;
    for (const std::u16string& name : names) {
        nets.push_back({name, false});
    }
    return nets;
}

inline std::vector<std::u16string> ChipNames(const Document& document) {
    std::vector<std::u16string> names;
    for (const Chip& chip : document.Chips) {
        names.push_back(chip.Name);
    }
    return names;
}

inline std::vector<std::u16string> NetNames(const Document& document) {
    std::vector<std::u16string> names;
    for (const Net& net : document.Nets) {
        names.push_back(net.Name);
    }
    return names;
}

// Readable test output for UTF-16 names.
inline std::string Text(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

}  // namespace kavrel::testing
