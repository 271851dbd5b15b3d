#include "model/chip_operations.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/document_edits.h"
#include "model/serial_names.h"
#include "model/text_columns.h"

namespace kavrel {

namespace {

constexpr int64_t kLargestSeriesNumber = std::numeric_limits<int32_t>::max();

// The most pins one addition may create. 10000 chips of 32767 pins would ask for gigabytes, and
// the system would end the program rather than report the memory as exhausted; no board comes
// near this many pins in one series.
constexpr int64_t kMostNewPins = 2000000;

// Position before the first chip whose name is equal to or greater than `name`.
size_t InsertionIndex(const Document& document, std::u16string_view name) {
    size_t index = 0;
    while (index < document.Chips.size() && document.Chips[index].Name < name) {
        ++index;
    }
    return index;
}

std::vector<std::u16string> SeriesNames(std::u16string_view name, int64_t start, int32_t width,
                                        int32_t addCount) {
    const std::u16string_view prefix = SplitTrailingDigits(name).Prefix;
    std::vector<std::u16string> names;
    names.reserve(static_cast<size_t>(addCount));
    for (int32_t k = 0; k < addCount; ++k) {
        std::u16string seriesName(prefix);
        seriesName += ZeroPadded(start + k, width);
        names.push_back(std::move(seriesName));
    }
    return names;
}

std::vector<Chip> FreshChips(const std::vector<std::u16string>& names, int16_t pinCount) {
    std::vector<ChipPin> pins;
    pins.reserve(static_cast<size_t>(pinCount));
    for (int32_t p = 1; p <= pinCount; ++p) {
        pins.push_back({DecimalText(p), {}});
    }
    std::vector<Chip> chips;
    chips.reserve(names.size());
    for (const std::u16string& chipName : names) {
        chips.push_back({chipName, pins, false});
    }
    return chips;
}

}  // namespace

AddChipResult AddChip(Document& document, std::u16string_view name, int16_t pinCount,
                      int16_t addCount, const OverwriteQuestion& ask) {
    if (addCount > kTableCapacity - document.ChipCount()) {
        return {AddChipCode::TableFull, 0};
    }
    if (name.empty()) {
        return {AddChipCode::BadName, 0};
    }
    if (pinCount < 1) {
        return {AddChipCode::BadPinCount, 0};
    }
    if (addCount < 1) {
        return {AddChipCode::BadAddCount, 0};
    }
    const std::u16string_view digits = SplitTrailingDigits(name).Digits;
    const int32_t width = static_cast<int32_t>(digits.size());
    int64_t start = 0;
    if (width > 0) {
        start = DigitValue(digits, kLargestSeriesNumber);
        if (start < 0) {
            return {AddChipCode::Failed, 0};
        }
    }
    if (addCount > 1) {
        if (width == 0) {
            return {AddChipCode::NoSeriesNumber, 0};
        }
        if (start + addCount - 1 > kLargestSeriesNumber) {
            return {AddChipCode::Failed, 0};
        }
    }
    if (int64_t{addCount} * pinCount > kMostNewPins) {
        return {AddChipCode::Failed, 0};
    }

    try {
        // A single chip keeps its name exactly; rebuilding it from prefix and number gives the
        // same.
        const std::vector<std::u16string> names =
            addCount == 1 ? std::vector<std::u16string>{std::u16string(name)}
                          : SeriesNames(name, start, width, addCount);

        // The chips to replace are exactly those named like a new chip, wherever they stand, so a
        // series never removes a chip outside it nor leaves a second chip of the same name.
        const std::unordered_set<std::u16string_view> newNames(names.begin(), names.end());
        const size_t insertAt = InsertionIndex(document, name);
        size_t replaced = 0;
        size_t replacedBeforeInsertion = 0;
        for (size_t i = 0; i < document.Chips.size(); ++i) {
            if (newNames.count(document.Chips[i].Name) != 0) {
                ++replaced;
                replacedBeforeInsertion += i < insertAt ? 1 : 0;
            }
        }

        AddChipCode code = AddChipCode::Added;
        if (replaced > 0) {
            if (!ask || !ask()) {
                return {AddChipCode::Declined, 0};
            }
            code = AddChipCode::Replaced;
        }

        // Everything that can fail is done before the table changes.
        std::vector<Chip> fresh = FreshChips(names, pinCount);
        document.Chips.reserve(document.Chips.size() - replaced + fresh.size());

        const size_t blockAt = insertAt - replacedBeforeInsertion;
        if (replaced == fresh.size() && blockAt + fresh.size() <= document.Chips.size() &&
            std::equal(fresh.begin(), fresh.end(), document.Chips.begin() + blockAt,
                       [](const Chip& a, const Chip& b) {
                           return a.Name == b.Name && a.Pins == b.Pins;
                       })) {
            // The chips would be replaced by their equals: nothing changes.
            return {code, static_cast<int16_t>(blockAt + 1)};
        }

        // Runs of replaced chips, from the end so the positions still to visit stay put.
        for (int32_t end = document.ChipCount(); end >= 1 && replaced > 0;) {
            if (newNames.count(document.ChipAt(end).Name) == 0) {
                --end;
                continue;
            }
            int32_t start = end;
            while (start > 1 && newNames.count(document.ChipAt(start - 1).Name) != 0) {
                --start;
            }
            RemoveChips(document, start, end - start + 1);
            end = start - 1;
        }
        InsertChips(document, static_cast<int32_t>(blockAt + 1), std::move(fresh));
        return {code, static_cast<int16_t>(blockAt + 1)};
    } catch (const std::bad_alloc&) {
        return {AddChipCode::Failed, 0};
    } catch (const std::length_error&) {
        return {AddChipCode::Failed, 0};
    }
}

DeleteChipResult DeleteChip(Document& document, const EntryRef& chip, int16_t count) {
    int32_t position = 0;
    if (chip.IsPosition()) {
        position = chip.PositionValue();
    } else {
        position = FindChipByName(document, chip.NameValue());
        if (position == 0) {
            return {DeleteChipCode::UnknownName, 0};
        }
    }
    // 32-bit arithmetic: a negative count must not wrap the upper bound.
    if (position < 1 || position > document.ChipCount() - int32_t{count} + 1) {
        return {DeleteChipCode::OutsideTable, 0};
    }
    if (count < 1) {
        return {DeleteChipCode::BadCount, 0};
    }
    RemoveChips(document, position, count);
    return {DeleteChipCode::Deleted, count};
}

}  // namespace kavrel
