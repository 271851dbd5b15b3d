#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/pin_address.h"
#include "ui/controls/list_box.h"
#include "ui/main/row_lookup.h"

namespace kavrel::test {

using Texts = std::vector<std::u16string>;
using Pins = std::vector<PinAddress>;

// The texts of a list's rows, top to bottom.
inline std::vector<std::u16string> RowTexts(const ListBox& list) {
    std::vector<std::u16string> texts;
    for (const ListRow& row : list.Rows()) {
        texts.push_back(row.text);
    }
    return texts;
}

// The pins the rows of a pin list carry, top to bottom.
inline std::vector<PinAddress> RowPins(const ListBox& list) {
    std::vector<PinAddress> pins;
    for (const ListRow& row : list.Rows()) {
        pins.push_back(PinOfKey(row.key));
    }
    return pins;
}

}  // namespace kavrel::test

// Readable failures for the list types.
namespace kavrel {
inline void PrintTo(const PinAddress& pin, std::ostream* out) {
    *out << "{chip " << pin.chip << ", pin " << pin.pin << "}";
}
}  // namespace kavrel
