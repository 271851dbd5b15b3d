/*
 * Turns text into a chip or net reference and resolves it against a document's tables. FromText
 * decides whether the text is a position or a name. ResolveChip and ResolveNet look a name up
 * first, then the shared Resolve either checks a position against the table size or turns a lookup
 * result of 0 into not found. Positions are 1-based throughout, and 0 means no entry.
 */
#include "model/entry_reference.h"

#include <cmath>
#include <limits>
#include <optional>

#include "model/numeric_text.h"

namespace kavrel {

namespace {

int32_t ClampedPosition(double value) {
    // For example, 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value);  // default rounding: half to even
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Clamping before the cast keeps an out-of-range double from reaching static_cast; 5e9, for
    // instance, gives the int32 maximum.
    if (rounded <= kLowest) {
        return std::numeric_limits<int32_t>::min();
    }
    if (rounded >= kHighest) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(rounded);
}

template <typename Entries>
int32_t FindByName(const Entries& entries, std::u16string_view name) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Name == name) {
            // Entries are stored from index 0 but reported from position 1, so index 2 is position
            // 3 and 0 stays free to mean not found.
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

ResolvedEntry Resolve(const EntryRef& ref, int32_t count, int32_t positionOfName) {
    if (ref.IsPosition()) {
        const int32_t position = ref.PositionValue();
        if (position < 1 || position > count) {
            return {EntryLookup::kOutsideTable, 0};
        }
        return {EntryLookup::kFound, position};
    }
    // A name reference arrives with its looked-up position, and a 0 from that lookup means no
    // entry has the name.
    if (positionOfName == 0) {
        return {EntryLookup::kNameNotFound, 0};
    }
    return {EntryLookup::kFound, positionOfName};
}

}  // namespace

EntryRef EntryRef::FromText(std::u16string_view text) {
    const std::optional<double> number = ReadNumber(text);
    if (number) {
        return EntryRef(ClampedPosition(*number));
    }
    return EntryRef(std::u16string(text));
}

EntryRef EntryRef::Position(int32_t position) {
    return EntryRef(position);
}

int32_t EntryRef::PositionValue() const {
    const int32_t* position = std::get_if<int32_t>(&value_);
    return position ? *position : 0;
}

std::u16string_view EntryRef::NameValue() const {
    const std::u16string* name = std::get_if<std::u16string>(&value_);
    return name ? std::u16string_view(*name) : std::u16string_view();
}

ResolvedEntry ResolveChip(const Document& document, const EntryRef& chip) {
    // The name lookup runs only for name references, so a position reference never scans the
    // table.
    const int32_t byName = chip.IsPosition() ? 0 : FindChipByName(document, chip.NameValue());
    return Resolve(chip, document.ChipCount(), byName);
}

ResolvedEntry ResolveNet(const Document& document, const EntryRef& net) {
    const int32_t byName = net.IsPosition() ? 0 : FindNetByName(document, net.NameValue());
    return Resolve(net, document.NetCount(), byName);
}

int32_t FindChipByName(const Document& document, std::u16string_view name) {
    return FindByName(document.Chips, name);
}

int32_t FindNetByName(const Document& document, std::u16string_view name) {
    return FindByName(document.Nets, name);
}

}  // namespace kavrel
