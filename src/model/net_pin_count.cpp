/*
 * Counts pins by net, by chip and in total, either with a fresh scan for each question
 * (CountNetPins) or from a PinCounts cache that is built once and kept current by applying each
 * recorded change. Both send a key through CountByKey, so both give the same answers and the same
 * -2 and -3 refusals. Apply must run after its change is made to the document, because for
 * inserted pins, chips and net moves it reads the pins as they now stand.
 */
#include "model/net_pin_count.h"

#include <type_traits>
#include <variant>

namespace kavrel {

namespace {

int32_t CountPinsOnNetName(const Document& document, std::u16string_view netName) {
    int32_t count = 0;
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            if (pin.NetName == netName) {
                ++count;
            }
        }
    }
    return count;
}

int32_t CountAllPins(const Document& document) {
    return static_cast<int32_t>(document.PinTotal());
}

int32_t CountAllConnectedPins(const Document& document) {
    int32_t count = 0;
    for (const Chip& chip : document.Chips) {
        count += CountConnectedPins(chip);
    }
    return count;
}

// The case order shared by CountNetPins and PinCounts::Count. The callables answer "is there a
// net of this name", "pins on this net name", and the two document-wide counts.
template <typename NetExists, typename PinsOnName, typename Connected, typename Total>
int32_t CountByKey(const Document& document, const NetPinKey& key, NetExists netExists,
                   PinsOnName pinsOnName, Connected connected, Total total) {
    // With 10 pins of which 7 are connected: no key gives 7, position 0 gives 3, and an empty name
    // gives 10.
    if (!key) {
        return connected();
    }
    if (key->IsPosition()) {
        const int32_t position = key->PositionValue();
        if (position == 0) {
            return total() - connected();
        }
        if (position < 0 || position > document.NetCount()) {
            return -2;
        }
        // A position is counted through its net's name, since pins hold names, not positions.
        return pinsOnName(document.NetAt(position).Name);
    }
    const std::u16string_view name = key->NameValue();
    if (name.empty()) {
        return total();
    }
    // Unlike a position, a name is checked against the net table first, so pins on a name that no
    // net has give -3, not their count.
    if (!netExists(name)) {
        return -3;
    }
    return pinsOnName(name);
}

}  // namespace

int32_t CountConnectedPins(const Chip& chip) {
    int32_t count = 0;
    for (const ChipPin& pin : chip.Pins) {
        if (!pin.NetName.empty()) {
            ++count;
        }
    }
    return count;
}

int32_t CountNetPins(const Document& document, const NetPinKey& key) {
    return CountByKey(
        document, key,
        [&document](std::u16string_view name) { return FindNetByName(document, name) != 0; },
        [&document](std::u16string_view name) { return CountPinsOnNetName(document, name); },
        [&document] { return CountAllConnectedPins(document); },
        [&document] { return CountAllPins(document); });
}

PinCounts::PinCounts(const Document& document) : document_(document) {
    // There is one slot per chip, in chip order, so chip position p reads slot p - 1.
    connectedPerChip_.reserve(document.Chips.size());
    for (const Chip& chip : document.Chips) {
        int32_t connectedOnChip = 0;
        for (const ChipPin& pin : chip.Pins) {
            if (pin.NetName.empty()) {
                continue;
            }
            ++connectedOnChip;
            // The lookup is made by view, and only a name not yet in the map is copied in as a key
            // with count 1.
            auto found = pinsPerNetName_.find(std::u16string_view(pin.NetName));
            if (found == pinsPerNetName_.end()) {
                pinsPerNetName_.emplace(pin.NetName, 1);
            } else {
                ++found->second;
            }
        }
        connectedPerChip_.push_back(connectedOnChip);
        connected_ += connectedOnChip;
        total_ += chip.PinCount();
    }
}

int32_t PinCounts::ConnectedOnChip(int32_t chipPosition) const {
    // Out of range gives 0 rather than failing, as an unknown net name does in OnNetNamed.
    if (chipPosition < 1 || chipPosition > static_cast<int32_t>(connectedPerChip_.size())) {
        return 0;
    }
    return connectedPerChip_[static_cast<size_t>(chipPosition - 1)];
}

int32_t PinCounts::OnNetNamed(std::u16string_view netName) const {
    const auto found = pinsPerNetName_.find(netName);
    return found == pinsPerNetName_.end() ? 0 : found->second;
}

int32_t PinCounts::Count(const NetPinKey& key) const {
    return CountByKey(
        document_, key,
        [this](std::u16string_view name) { return FindNetByName(document_, name) != 0; },
        [this](std::u16string_view name) { return OnNetNamed(name); },
        [this] { return connected_; }, [this] { return total_; });
}

bool PinCounts::CountPin(int32_t chipPosition, std::u16string_view netName, int32_t sign) {
    // Refuses a chip outside the cached chip list, so that Apply reports a change that does not
    // fit the cache.
    if (chipPosition < 1 || chipPosition > ChipCount()) {
        return false;
    }
    total_ += sign;
    // An unconnected pin changes only the total; it has no net entry and no per-chip count.
    if (netName.empty()) {
        return true;
    }
    connected_ += sign;
    connectedPerChip_[static_cast<size_t>(chipPosition - 1)] += sign;
    auto found = pinsPerNetName_.find(netName);
    if (found == pinsPerNetName_.end()) {
        // A name not yet seen gets an entry at 0 before the sign is added; entries that fall to 0
        // stay in the map and read as 0 either way.
        found = pinsPerNetName_.emplace(std::u16string(netName), 0).first;
    }
    found->second += sign;
    return true;
}

bool PinCounts::Apply(const Change& change) {
    // The pin a change names as the document holds it now; nullptr when there is none.
    const auto pinNow = [this](PinAddress address) -> const ChipPin* {
        if (address.chip < 1 || address.chip > document_.ChipCount()) {
            return nullptr;
        }
        const std::vector<ChipPin>& pins = document_.ChipAt(address.chip).Pins;
        return address.pin >= 1 && address.pin <= static_cast<int32_t>(pins.size())
                   ? &pins[static_cast<size_t>(address.pin - 1)]
                   : nullptr;
    };
    return std::visit(
        [&](const auto& c) {
            using Kind = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<Kind, change::PinNet>) {
                // The pin moved from one net to another: not a pin more or less.
                const ChipPin* pin = pinNow(c.pin);
                // The old net comes from the change and the new one from the document, so a pin
                // moving from A to B takes one from A and adds one to B, leaving the total
                // unchanged.
                return pin != nullptr && CountPin(c.pin.chip, c.before, -1) &&
                       CountPin(c.pin.chip, pin->NetName, 1);
            } else if constexpr (std::is_same_v<Kind, change::PinInserted>) {
                const ChipPin* pin = pinNow(c.pin);
                return pin != nullptr && CountPin(c.pin.chip, pin->NetName, 1);
            } else if constexpr (std::is_same_v<Kind, change::PinRemoved>) {
                // A removed pin is gone from the document, so its net comes from the change
                // record.
                return CountPin(c.pin.chip, c.netName, -1);
            } else if constexpr (std::is_same_v<Kind, change::ChipsInserted>) {
                // The position is checked against the cache's own chip count, and the new chips
                // against the document, which already holds them.
                if (c.position < 1 || c.position > ChipCount() + 1 ||
                    c.position + c.count - 1 > document_.ChipCount()) {
                    return false;
                }
                // Zero slots are opened first so that CountPin can add each new chip's connected
                // pins at its position.
                connectedPerChip_.insert(connectedPerChip_.begin() + (c.position - 1),
                                         static_cast<size_t>(c.count), 0);
                for (int32_t chip = c.position; chip < c.position + c.count; ++chip) {
                    for (const ChipPin& pin : document_.ChipAt(chip).Pins) {
                        CountPin(chip, pin.NetName, 1);
                    }
                }
                return true;
            } else if constexpr (std::is_same_v<Kind, change::ChipsRemoved>) {
                const auto count = static_cast<int32_t>(c.chips.size());
                if (c.position < 1 || c.position + count - 1 > ChipCount()) {
                    return false;
                }
                for (int32_t i = 0; i < count; ++i) {
                    for (const ChipPin& pin : c.chips[static_cast<size_t>(i)].Pins) {
                        CountPin(c.position + i, pin.NetName, -1);
                    }
                }
                // Slots are erased only after their pins are uncounted, because CountPin indexes
                // them by position.
                const auto first = connectedPerChip_.begin() + (c.position - 1);
                connectedPerChip_.erase(first, first + count);
                return true;
            } else {
                // Pin names, chip selections and the net table do not change what is counted.
                return true;
            }
        },
        change);
}

}  // namespace kavrel
