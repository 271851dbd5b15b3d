#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/name_rules.h"

namespace kavrel {

// One name an import changed, so the user can be told.
struct NameChange {
    NameKind kind = NameKind::Chip;
    std::u16string chip;  // for a pin: the (new) name of its chip
    std::u16string before;
    std::u16string after;

    bool operator==(const NameChange&) const = default;
};

// Names a document and its files can hold for `names`, which are distinct things of one kind
// (all chips, all nets, or the pins of one chip); the same name twice is two things. A name that
// already can be held stays (its first holder keeps it). In any other name, each character that
// cannot be held becomes "_": what the model's name rules keep out of the document, the project
// file or the netlist file (chips "-", ",", "[", "]"; nets ",", "[", "]"; pins ",", "[", "]"; all
// a line break), any character code page 932 cannot hold exactly, and a blank (U+0020) at either
// end; an empty name becomes "_". A net named "NC", which connects its pins in the file but means
// "not connected" in a document, is changed too. A changed name that clashes with a name in use
// gets
// "_2", "_3", ... Every change is appended to `changes` (with `chip` for pins).
std::vector<std::u16string> StorableNames(const std::vector<std::u16string>& names, NameKind kind,
                                          const std::u16string& chip,
                                          std::vector<NameChange>& changes);

// The message after an import that changed names: how many, and the first `listed` of them as
// 「old」 → 「new」, one per line.
std::u16string NameChangeMessage(const std::vector<NameChange>& changes, size_t listed = 10);

}  // namespace kavrel
