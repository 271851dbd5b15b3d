#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/change_journal.h"
#include "model/document.h"
#include "model/entry_reference.h"

namespace kavrel {

// What CountNetPins counts. std::nullopt (absent): connected pins. Position 0: unconnected pins.
// Position 1..NetCount: pins on that net. Other positions: -2. Name "": all pins. Other names:
// pins on the net of that name, or -3 when no net has it. Build it with EntryRef::FromText for
// text.
using NetPinKey = std::optional<EntryRef>;

// Counts pins as `key` says, or returns -2 / -3 as above. Counts are 32-bit: a document can hold
// far more than 32767 pins.
int32_t CountNetPins(const Document& document, const NetPinKey& key);

// Pins of `chip` whose NetName is not empty.
int32_t CountConnectedPins(const Chip& chip);

// Every count a list refresh needs, gathered in one walk over all pins. Answers for the document as
// it was when built; Apply keeps it true through the document's later changes, one at a time.
class PinCounts {
  public:
    explicit PinCounts(const Document& document);

    int32_t Connected() const { return connected_; }
    int32_t Total() const { return total_; }
    int32_t Unconnected() const { return total_ - connected_; }
    // Connected pins of the chip at `chipPosition`; 0 outside 1..ChipCount.
    int32_t ConnectedOnChip(int32_t chipPosition) const;
    // Pins whose NetName equals `netName` exactly, whether or not such a net exists; 0 for "".
    int32_t OnNetNamed(std::u16string_view netName) const;
    // The same answer as CountNetPins(document, key) for the document this was built from.
    int32_t Count(const NetPinKey& key) const;
    // The number of chips counted.
    int32_t ChipCount() const { return static_cast<int32_t>(connectedPerChip_.size()); }

    // Takes in `change`, which the document this was built from has just taken (it stands as the
    // change left it). False when the change does not fit the counts (the document was changed
    // around them): the counts are then no longer to be trusted.
    bool Apply(const Change& change);

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const {
            return std::hash<std::u16string_view>{}(name);
        }
    };

    // Adds (`sign` 1) or takes away (-1) a pin on `netName` of the chip at `chipPosition`; false
    // when there is no such chip.
    bool CountPin(int32_t chipPosition, std::u16string_view netName, int32_t sign);

    const Document& document_;
    int32_t connected_ = 0;
    int32_t total_ = 0;
    std::vector<int32_t> connectedPerChip_;
    std::unordered_map<std::u16string, int32_t, NameHash, std::equal_to<>> pinsPerNetName_;
};

}  // namespace kavrel
