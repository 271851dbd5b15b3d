#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "model/document.h"
#include "model/entry_reference.h"

namespace kavrel {

// What AddChip did; the values are the operation's documented result numbers.
enum class AddChipCode : int16_t {
    Added = 1,           // the new chips are in the table
    Replaced = 2,        // added, after removing the chips that had the new names
    Declined = 3,        // chips with the new names exist and the question was answered No
    Failed = -1,         // number above 2147483647, too many new pins, or memory exhausted
    TableFull = -2,      // addCount above the free places
    BadName = -3,        // empty name
    BadPinCount = -4,    // pinCount < 1
    BadAddCount = -5,    // addCount < 1
    NoSeriesNumber = -6  // a series whose name has no trailing digit
};

struct AddChipResult {
    AddChipCode Code;
    int16_t Index;  // position of the first new chip for Added and Replaced, else 0

    bool Changed() const { return Code == AddChipCode::Added || Code == AddChipCode::Replaced; }

    bool operator==(const AddChipResult&) const = default;
};

// Asked before existing chips are replaced; true means Yes. The caller shows the question.
using OverwriteQuestion = std::function<bool()>;

// Inserts one chip (addCount 1) or a numbered series (C0998, C0999, C1000, ...) with `pinCount`
// unconnected pins named 1..pinCount, as one block before the first chip whose name is equal to or
// greater than `name`. Refusals are checked in the order of AddChipCode's negative values, from
// TableFull on, with Failed last. When chips with series names exist, `ask` decides: No gives
// Declined, Yes removes them and gives Replaced. Every refusal leaves `document` as is.
AddChipResult AddChip(Document& document, std::u16string_view name, int16_t pinCount,
                      int16_t addCount, const OverwriteQuestion& ask);

enum class DeleteChipCode : int16_t {
    Deleted = 1,        // Count chips removed
    OutsideTable = -2,  // position below 1 or the run passing the last chip
    UnknownName = -3,
    BadCount = -4  // count < 1
};

struct DeleteChipResult {
    DeleteChipCode Code;
    int16_t Count;  // chips removed; 0 on a refusal

    bool operator==(const DeleteChipResult&) const = default;
};

// Removes `count` chips starting at `chip`. Refusals are checked in the order UnknownName,
// OutsideTable, BadCount. Nets are not touched.
DeleteChipResult DeleteChip(Document& document, const EntryRef& chip, int16_t count);

}  // namespace kavrel
