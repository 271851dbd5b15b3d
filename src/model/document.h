#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/journal_link.h"

namespace kavrel {

// Both tables hold at most this many entries. The limit is checked, never allocated.
inline constexpr int32_t kTableCapacity = 10000;

// The no-connection net: pins meant to stay unconnected. An ordinary net that sorts last and is
// written to the NC pin file instead of the netlist.
inline constexpr std::u16string_view kNoConnectionNet = u"NC";

struct ChipPin {
    std::u16string Name;
    std::u16string NetName;  // the net's Name; empty while the pin is unconnected

    bool operator==(const ChipPin&) const = default;
};

struct Chip {
    std::u16string Name;
    std::vector<ChipPin> Pins;  // pin position p is Pins[p - 1]
    bool Selected = false;      // scratch copy of the chip list's selection, never saved

    int32_t PinCount() const { return static_cast<int32_t>(Pins.size()); }

    bool operator==(const Chip&) const = default;
};

struct Net {
    std::u16string Name;
    bool AutoNamed = false;  // name made from a pin reference; offered for renaming at export

    bool operator==(const Net&) const = default;
};

// The one document the user edits: the chip table and the net table. Positions are 1-based and
// the used part of each table is compact: position p is element p - 1.
struct Document {
    std::vector<Chip> Chips;
    std::vector<Net> Nets;
    // Where the edit primitives record their changes while a step runs (undo); not a value.
    JournalLink Journal{};

    int32_t ChipCount() const { return static_cast<int32_t>(Chips.size()); }
    int32_t NetCount() const { return static_cast<int32_t>(Nets.size()); }
    bool IsEmpty() const { return Chips.empty() && Nets.empty(); }
    // The pins of every chip together.
    size_t PinTotal() const {
        size_t total = 0;
        for (const Chip& chip : Chips) {
            total += chip.Pins.size();
        }
        return total;
    }

    Chip& ChipAt(int32_t position) { return Chips.at(static_cast<size_t>(position - 1)); }
    const Chip& ChipAt(int32_t position) const {
        return Chips.at(static_cast<size_t>(position - 1));
    }
    Net& NetAt(int32_t position) { return Nets.at(static_cast<size_t>(position - 1)); }
    const Net& NetAt(int32_t position) const { return Nets.at(static_cast<size_t>(position - 1)); }

    bool operator==(const Document&) const = default;
};

}  // namespace kavrel
