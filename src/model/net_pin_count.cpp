#include "model/net_pin_count.h"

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
    int32_t count = 0;
    for (const Chip& chip : document.Chips) {
        count += chip.PinCount();
    }
    return count;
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
        return pinsOnName(document.NetAt(position).Name);
    }
    const std::u16string_view name = key->NameValue();
    if (name.empty()) {
        return total();
    }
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
    netNames_.reserve(document.Nets.size());
    for (const Net& net : document.Nets) {
        netNames_.insert(net.Name);
    }
    connectedPerChip_.reserve(document.Chips.size());
    for (const Chip& chip : document.Chips) {
        int32_t connectedOnChip = 0;
        for (const ChipPin& pin : chip.Pins) {
            if (pin.NetName.empty()) {
                continue;
            }
            ++connectedOnChip;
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
        [this](std::u16string_view name) { return netNames_.find(name) != netNames_.end(); },
        [this](std::u16string_view name) { return OnNetNamed(name); },
        [this] { return connected_; }, [this] { return total_; });
}

}  // namespace kavrel
