#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// Every count a list refresh needs, gathered in one walk over all pins. A snapshot: it answers for
// the document as it was when built and must be rebuilt after the document changes.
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

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const {
            return std::hash<std::u16string_view>{}(name);
        }
    };

    const Document& document_;
    int32_t connected_ = 0;
    int32_t total_ = 0;
    std::vector<int32_t> connectedPerChip_;
    std::unordered_map<std::u16string, int32_t, NameHash, std::equal_to<>> pinsPerNetName_;
    std::unordered_set<std::u16string_view, NameHash, std::equal_to<>>
        netNames_;  // views into document_
};

}  // namespace kavrel
