#pragma once

#include <cstdint>
#include <string_view>

#include "model/document.h"
#include "model/entry_reference.h"

namespace kavrel {

// The values of the result codes below are the operations' documented result numbers.

enum class AddNetCode : int16_t {
    Added = 1,  // Position is the new net's place
    TableFull = -2,
    EmptyName = -3,
    NameTaken = -4,
};

struct AddNetResult {
    AddNetCode Code;
    int32_t Position;  // the new net's position when Added, else 0

    bool operator==(const AddNetResult&) const = default;
};

// Adds a net. keepSorted inserts before the first greater name (so after "NC" when the name sorts
// after it), else appends. Refusals are checked in the order of their values.
AddNetResult AddNet(Document& document, std::u16string_view name, bool keepSorted, bool autoNamed);

enum class RenameNetCode : int16_t {
    Renamed = 1,  // Position is the net's place after the rename
    Unchanged = 0,
    OutsideTable = -2,
    UnknownName = -3,
    EmptyName = -4,
    NameTaken = -5,
};

struct RenameNetResult {
    RenameNetCode Code;
    int32_t Position;  // the net's new position when Renamed, else 0

    bool operator==(const RenameNetResult&) const = default;
};

// Renames a net and every pin on it, clearing AutoNamed; with keepSorted the net moves to the
// place its walk finds. Checks in the order OutsideTable, UnknownName, EmptyName, Unchanged,
// NameTaken.
RenameNetResult RenameNet(Document& document, const EntryRef& net, std::u16string_view newName,
                          bool keepSorted);

enum class DeleteNetCode : int16_t {
    Deleted = 1,
    OutsideTable = -2,
    UnknownName = -3,
};

// Releases the net's pins and removes it. An unknown name is reported before a bad position.
DeleteNetCode DeleteNet(Document& document, const EntryRef& net);

enum class ClearScope : int16_t { Chip = 1, Net = 2, All = 3 };

enum class ClearConnectionsCode : int16_t {
    ChipCleared = 1,
    NetCleared = 2,
    AllCleared = 3,
    BadScope = -2,
    OutsideTable = -3,
    UnknownName = -4,
};

// Unconnects the pins of the chip `target`, of the net `target`, or all pins (`target` ignored).
ClearConnectionsCode ClearConnections(Document& document, ClearScope scope, const EntryRef& target);

// Sorts the nets by name in code unit order, the net named "NC" last. Pins are not touched.
void SortNets(Document& document);

// Exchanges the nets at positions `a` and `b` (both in 1..NetCount). Pins are not touched.
void SwapNets(Document& document, int32_t a, int32_t b);

// Appends the no-connection net "NC" at the end, whatever the order of the others, so it stays
// last in the list. Returns its position, or 0 when the table is full. The caller checks that
// there is none yet.
int32_t AppendNoConnectionNet(Document& document);

}  // namespace kavrel
