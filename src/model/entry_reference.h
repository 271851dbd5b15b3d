#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "model/document.h"

namespace kavrel {

// A chip or net given either by table position or by name.
class EntryRef {
  public:
    // Text that reads as a number is a position (rounded half to even; values beyond 32 bits are
    // clamped, which keeps them outside every table); any other text, "" included, is a name.
    static EntryRef FromText(std::u16string_view text);
    // A position as it is; nothing is checked until the reference is resolved.
    static EntryRef Position(int32_t position);

    bool IsPosition() const { return std::holds_alternative<int32_t>(value_); }
    // The position; only meaningful when IsPosition().
    int32_t PositionValue() const;
    // The name; only meaningful when !IsPosition().
    std::u16string_view NameValue() const;

    bool operator==(const EntryRef&) const = default;

  private:
    explicit EntryRef(std::variant<int32_t, std::u16string> value) : value_(std::move(value)) {}

    std::variant<int32_t, std::u16string> value_;
};

enum class EntryLookup {
    kFound,         // Position is valid, in 1..count
    kOutsideTable,  // a position below 1 or above the count
    kNameNotFound,  // a name that no entry has
};

struct ResolvedEntry {
    EntryLookup Outcome;
    int32_t Position;  // 1..count when found, else 0
};

// Resolves a chip reference: a position is checked against 1..ChipCount, a name finds the first
// chip with exactly that name.
ResolvedEntry ResolveChip(const Document& document, const EntryRef& chip);

// Resolves a net reference like ResolveChip, against the net table.
ResolvedEntry ResolveNet(const Document& document, const EntryRef& net);

// Position of the first chip named exactly `name`, or 0.
int32_t FindChipByName(const Document& document, std::u16string_view name);

// Position of the first net named exactly `name`, or 0.
int32_t FindNetByName(const Document& document, std::u16string_view name);

}  // namespace kavrel
