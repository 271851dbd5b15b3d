#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ui/controls/list_box.h"

namespace kavrel::test {

using Texts = std::vector<std::u16string>;
using Ties = std::vector<RowTie>;

// The texts of a list's rows, top to bottom.
inline std::vector<std::u16string> RowTexts(const ListBox& list) {
    std::vector<std::u16string> texts;
    for (const ListRow& row : list.Rows()) {
        texts.push_back(row.text);
    }
    return texts;
}

inline std::vector<RowTie> RowTies(const ListBox& list) {
    std::vector<RowTie> ties;
    for (const ListRow& row : list.Rows()) {
        ties.push_back(row.tie);
    }
    return ties;
}

}  // namespace kavrel::test

// Readable failures for the list types.
namespace kavrel {
inline void PrintTo(const RowTie& tie, std::ostream* out) {
    *out << "{chip " << tie.chip << ", pin " << tie.pin << "}";
}
}  // namespace kavrel
