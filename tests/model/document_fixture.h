#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/unicode.h"
#include "support/document_builders.h"

namespace kavrel::test {

// The documented result number of a result code, as the operation tables give it.
template <typename Code>
int16_t Number(Code code) {
    return static_cast<int16_t>(code);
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

}  // namespace kavrel::test
