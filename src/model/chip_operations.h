#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "model/document.h"
#include "model/entry_reference.h"

namespace kavrel {

struct AddChipResult {
    int16_t Code;   // 1 added, 2 added replacing chips, 3 declined, -1..-6 refused (see AddChip)
    int16_t Index;  // position of the first new chip for codes 1 and 2, else 0

    bool operator==(const AddChipResult&) const = default;
};

// Asked before existing chips are replaced; true means Yes. The caller shows the question.
using OverwriteQuestion = std::function<bool()>;

// Inserts one chip (addCount 1) or a numbered series (C0998, C0999, C1000, ...) with `pinCount`
// unconnected pins named 1..pinCount, as one block before the first chip whose name is equal to or
// greater than `name`. Codes: -2 addCount above the free places, -3 empty name, -4 pinCount < 1,
// -5 addCount < 1, -6 a series whose name has no trailing digit, -1 a trailing number (or the
// series' last number) above 2147483647, more than 2000000 new pins in all, or memory exhausted.
// When chips with series names exist, `ask` decides: No gives 3, Yes removes them and gives 2.
// Every refusal leaves `document` as is.
AddChipResult AddChip(Document& document, std::u16string_view name, int16_t pinCount,
                      int16_t addCount, const OverwriteQuestion& ask);

// Removes `count` chips starting at `chip`; returns count, or -3 unknown name, -2 position below 1
// or the run passing the last chip, -4 count < 1 (checked in that order). Nets are not touched.
int16_t DeleteChip(Document& document, const EntryRef& chip, int16_t count);

}  // namespace kavrel
