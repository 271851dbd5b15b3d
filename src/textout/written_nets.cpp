#include "textout/written_nets.h"

#include "files/name_index.h"

namespace kavrel {

WrittenNetList::WrittenNetList(const Document& document) {
    // The pins of every net, gathered in two walks over the pins into one array (a count per
    // net, then each pin in its place) instead of one walk per net or one growing list per net.
    // The first net of a name takes its pins; a second net of that name gets none. An empty
    // NetName is an unconnected pin, so a net of an empty name (which no command makes) has none.
    const auto written = [](const Net& net) {
        return !net.Name.empty() && net.Name != kNoConnectionNet;
    };
    NameIndex groupOfName(document.Nets.size());
    for (const Net& net : document.Nets) {
        if (written(net)) {
            groupOfName.Insert(net.Name, static_cast<int32_t>(groupOfName.size()));
        }
    }
    std::vector<int32_t> groupOfPin;
    groupOfPin.reserve(document.PinTotal());
    std::vector<size_t> starts(groupOfName.size() + 1, 0);
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            const int32_t group = groupOfName.Find(pin.NetName);
            groupOfPin.push_back(group);
            if (group >= 0) {
                ++starts[static_cast<size_t>(group) + 1];
            }
        }
    }
    for (size_t g = 1; g < starts.size(); ++g) {
        starts[g] += starts[g - 1];
    }
    pins_.resize(starts.back());
    std::vector<size_t> next(starts.begin(), starts.end() - 1);
    size_t p = 0;
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            const int32_t group = groupOfPin[p++];
            if (group >= 0) {
                pins_[next[static_cast<size_t>(group)]++] = {&chip, &pin};
            }
        }
    }
    // Nets in table order; the groups were numbered in that order, so a net whose group number is
    // not the next one is a second net of an earlier name.
    size_t nextGroup = 0;
    for (const Net& net : document.Nets) {
        if (!written(net)) {
            continue;
        }
        const auto group = static_cast<size_t>(groupOfName.Find(net.Name));
        if (group != nextGroup) {
            continue;
        }
        ++nextGroup;
        if (starts[group + 1] > starts[group]) {
            nets_.push_back(
                WrittenNet{net.Name, std::span<const PinReference>(pins_).subspan(
                                         starts[group], starts[group + 1] - starts[group])});
        }
    }
}

}  // namespace kavrel
