#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/file_error.h"
#include "files/pin_order.h"
#include "model/document.h"

namespace kavrel {

// The chip table an import builds from the pins it meets: the chips sorted by name in code-unit
// order, each chip's pins ordered numeric ones first by value, then the others by name (the
// selection sort of SelectionSortPins), and, for a chip that asks for it, the missing pin
// numbers 1..highest-1 added as unconnected pins. The limits of a document are checked as the
// pins come and before any missing number is added, each refusal with the line of the pin.
class ImportedChips {
  public:
    // The chip `name`, with no pins yet; `completeNumbers` says whether the missing lower pin
    // numbers are added. A chip first met through AddPin completes its numbers.
    std::optional<FileError> AddChip(std::u16string_view name, bool completeNumbers, int32_t line);

    // One more pin `pinName` on the net `net` (empty: unconnected) of the chip `chipName`, which
    // is added when it is new. A pin met twice is two pins. Refused: a numeric pin name outside
    // -32768..32767, more than 10000 chips, more than 32767 pins on a chip, more than 2000000
    // pins in all.
    std::optional<FileError> AddPin(std::u16string_view chipName, std::u16string_view pinName,
                                    const std::u16string& net, int32_t line);

    // The chips, completed and sorted; refused when the added numbers would break a limit.
    FileResult<std::vector<Chip>> Finish();

  private:
    struct WorkingChip {
        std::u16string name;
        bool completeNumbers = true;
        std::vector<ChipPin> pins;
        std::vector<PinSortKey> keys;
        std::optional<int32_t> highest;  // highest numeric pin value
        int32_t highestLine = 0;         // where that pin was read, for messages
        std::vector<bool> missing;       // MissingNumbers, worked out once at the end
    };

    std::optional<FileError> Find(std::u16string_view name, bool completeNumbers, int32_t line,
                                  WorkingChip*& chip);
    static std::vector<bool> MissingNumbers(const WorkingChip& chip);
    static void AddMissingPins(WorkingChip& chip);

    // Transparent, so that a name in the text is looked up without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const {
            return std::hash<std::u16string_view>{}(name);
        }
    };

    std::vector<WorkingChip> chips_;
    // Unordered: the chips are put in name order once, at the end.
    std::unordered_map<std::u16string, size_t, NameHash, std::equal_to<>> index_;
    int64_t pinTotal_ = 0;
};

}  // namespace kavrel
