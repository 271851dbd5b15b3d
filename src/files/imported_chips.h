#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/name_index.h"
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

    // One more pin `pinName` on the net `net` (null: unconnected) of the chip `chipName`, which
    // is added when it is new. A pin met twice is two pins. Refused: a numeric pin name outside
    // -32768..32767, more than 10000 chips, more than 32767 pins on a chip, more than 2000000
    // pins in all. The net name is kept by address until Finish: the pins copy it only then.
    std::optional<FileError> AddPin(std::u16string_view chipName, std::u16string_view pinName,
                                    const std::u16string* net, int32_t line);

    // The chips, completed and sorted; refused when the added numbers would break a limit. Once.
    FileResult<std::vector<Chip>> Finish();

  private:
    // A pin until the end: its name in pinNames_ and its net (null: unconnected). The document's
    // pins are made once, in their final place.
    struct WorkingPin {
        uint32_t nameStart = 0;
        uint32_t nameLength = 0;
        const std::u16string* net = nullptr;
    };
    struct WorkingChip {
        std::u16string name;
        bool completeNumbers = true;
        std::vector<WorkingPin> pins;
        std::vector<PinSortKey> keys;
        std::optional<int32_t> highest;  // highest numeric pin value
        int32_t highestLine = 0;         // where that pin was read, for messages
        std::vector<bool> missing;       // MissingNumbers, worked out once at the end
    };

    std::optional<FileError> Find(std::u16string_view name, bool completeNumbers, int32_t line,
                                  WorkingChip*& chip);
    static std::vector<bool> MissingNumbers(const WorkingChip& chip);
    void AddPinName(WorkingChip& chip, std::u16string_view name, const std::u16string* net,
                    PinSortKey key);
    void AddMissingPins(WorkingChip& chip);
    Chip MakeChip(WorkingChip& chip);

    // A deque, so that the names the index looks at stay in place.
    std::deque<WorkingChip> chips_;
    // Unordered: the chips are put in name order once, at the end.
    NameIndex index_;
    std::u16string pinNames_;  // the names of all pins, one after another
    int64_t pinTotal_ = 0;
};

}  // namespace kavrel
