#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/name_index.h"
#include "files/pin_order.h"
#include "model/document.h"
#include "model/name_rules.h"

namespace kavrel {

// The chip table an import builds from the pins it meets: the chips sorted by name in code-unit
// order, each chip's pins ordered numeric ones first by value, then the others by name (the
// selection sort of SelectionSortOrder), and, for a chip that asks for it, the missing pin
// numbers 1..highest-1 added as unconnected pins. The limits of a document are checked as the
// pins come and before any missing number is added, each refusal with the line of the pin.
class ImportedChips {
  public:
    // `expectedChips`: about how many chips will come (the index is made that large at once).
    explicit ImportedChips(size_t expectedChips = 0) : index_(expectedChips) {}

    // The chip `name`, with no pins yet; `completeNumbers` says whether the missing lower pin
    // numbers are added. A chip first met through AddPin completes its numbers.
    std::optional<FileError> AddChip(std::u16string_view name, bool completeNumbers, int32_t line);

    // One more pin `pinName` on the net numbered `net` (-1: unconnected) of the chip `chipName`,
    // which is added when it is new. A pin met twice is two pins. Refused: a numeric pin name
    // outside -32768..32767, more than 10000 chips, more than 32767 pins on a chip, more than
    // 2000000 pins in all.
    std::optional<FileError> AddPin(std::u16string_view chipName, std::u16string_view pinName,
                                    int32_t net, int32_t line);

    // The chips, completed and sorted, their pins on the nets `netName` names by number; refused
    // when the added numbers would break a limit. Once.
    FileResult<std::vector<Chip>> Finish(
        const std::function<const std::u16string&(int32_t)>& netName);

  private:
    // A pin until the end, in 12 bytes: its name's place in pinNames_ (names are at most
    // kMaxNameLength units), its net (-1: unconnected) and how it sorts (numeric values fit 16
    // bits). The document's pins are made once, in their final place.
    struct WorkingPin {
        uint32_t nameStart = 0;
        int32_t net = -1;
        uint16_t nameLength : 15 = 0;
        uint16_t numeric : 1 = 0;
        int16_t value = 0;

        PinSortKey Key() const { return PinSortKey{numeric != 0, value}; }
    };
    static_assert(kMaxNameLength < (1 << 15));

    struct WorkingChip {
        std::u16string name;
        bool completeNumbers = true;
        std::vector<WorkingPin> pins;
        std::optional<int32_t> highest;  // highest numeric pin value
        int32_t highestLine = 0;         // where that pin was read, for messages
        int64_t missingCount = 0;        // of the numbers 1..highest-1, found by Finish
    };

    std::optional<FileError> Find(std::u16string_view name, bool completeNumbers, int32_t line,
                                  WorkingChip*& chip);
    // Marks in missing_ which of the numbers 1..highest-1 no numeric pin of the chip has (none
    // for a chip that does not complete its numbers); returns how many.
    int64_t MarkMissingNumbers(const WorkingChip& chip);
    Chip MakeChip(WorkingChip& chip, const std::vector<const std::u16string*>& netNames);

    // A deque, so that the names the index looks at stay in place.
    std::deque<WorkingChip> chips_;
    std::vector<WorkingChip*> chipAt_;  // chips_ by number, without the deque's arithmetic
    // Unordered: the chips are put in name order once, at the end.
    NameIndex index_;
    std::u16string pinNames_;  // the names of all pins, one after another
    int64_t pinTotal_ = 0;
    int32_t netCount_ = 0;  // 1 + the highest net number a pin is on
    // Scratch of the chip being made, kept for its capacity.
    std::vector<uint8_t> missing_;
    std::u16string missingNames_;
    std::vector<size_t> missingStarts_;
    std::vector<std::u16string_view> names_;
    std::vector<PinSortKey> keys_;
    std::vector<uint32_t> order_;
};

}  // namespace kavrel
