#include "textout/netlist_text.h"

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "textout/record_writer.h"

namespace kavrel {

namespace {

struct PinReference {
    std::u16string_view chipName;
    std::u16string_view pinName;
};

// The pins of every written net name, in chip order then pin order, gathered in two walks over
// the pins into one array (a count per name, then the pins in place) instead of one walk per net
// or one growing list per net.
class PinsByNet {
  public:
    explicit PinsByNet(const Document& document) {
        groupOfName_.reserve(document.Nets.size());
        for (const Net& net : document.Nets) {
            if (net.Name != kNoConnectionNet) {
                groupOfName_.try_emplace(net.Name, static_cast<int32_t>(groupOfName_.size()));
            }
        }
        std::vector<int32_t> groupOfPin;
        std::vector<size_t> ends(groupOfName_.size() + 1, 0);
        for (const Chip& chip : document.Chips) {
            for (const ChipPin& pin : chip.Pins) {
                // An empty NetName is an unconnected pin; it belongs to no record.
                const auto group =
                    pin.NetName.empty() ? groupOfName_.end() : groupOfName_.find(pin.NetName);
                const int32_t index = group == groupOfName_.end() ? -1 : group->second;
                groupOfPin.push_back(index);
                if (index >= 0) {
                    ++ends[static_cast<size_t>(index) + 1];
                }
            }
        }
        for (size_t g = 1; g < ends.size(); ++g) {
            ends[g] += ends[g - 1];
        }
        starts_.assign(ends.begin(), ends.end());
        pins_.resize(ends.back());
        size_t next = 0;
        for (const Chip& chip : document.Chips) {
            for (const ChipPin& pin : chip.Pins) {
                const int32_t index = groupOfPin[next++];
                if (index >= 0) {
                    pins_[ends[static_cast<size_t>(index)]++] = {chip.Name, pin.Name};
                }
            }
        }
    }

    // The pins on the net named `name`, in chip and pin order; empty for a name with no record.
    std::span<const PinReference> PinsOf(std::u16string_view name) const {
        const auto group = groupOfName_.find(name);
        if (group == groupOfName_.end()) {
            return {};
        }
        const auto g = static_cast<size_t>(group->second);
        return std::span<const PinReference>(pins_).subspan(starts_[g],
                                                            starts_[g + 1] - starts_[g]);
    }

    size_t PinCount() const { return pins_.size(); }

  private:
    std::unordered_map<std::u16string_view, int32_t> groupOfName_;
    std::vector<size_t> starts_;
    std::vector<PinReference> pins_;
};

}  // namespace

std::u16string BuildNetlistText(const Document& document, NetlistForm form) {
    const PinsByNet groups(document);
    std::u16string text;
    // About a reference of ten and its separator per pin; a guess that saves most regrowing.
    text.reserve(groups.PinCount() * 11);
    for (const Net& net : document.Nets) {
        if (net.Name == kNoConnectionNet) {
            continue;
        }
        const std::span<const PinReference> pins = groups.PinsOf(net.Name);
        if (pins.empty()) {
            continue;
        }
        RecordWriter record(net.Name, form);
        for (const PinReference& pin : pins) {
            record.AddPin(pin.chipName, pin.pinName);
        }
        text.append(std::move(record).Finish());
        text.append(u"\r\n");
    }
    return text;
}

}  // namespace kavrel
