#include "textout/written_nets.h"

#include <unordered_map>

namespace kavrel {

std::vector<WrittenNet> WrittenNets(const Document& document) {
    // The pins of every net, gathered in one walk over the pins instead of one walk per net.
    std::unordered_map<std::u16string_view, std::vector<PinReference>> groups;
    groups.reserve(document.Nets.size());
    for (const Net& net : document.Nets) {
        if (net.Name != kNoConnectionNet) {
            groups.try_emplace(net.Name);
        }
    }
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            // An empty NetName is an unconnected pin; it belongs to no net.
            if (pin.NetName.empty()) {
                continue;
            }
            const auto group = groups.find(pin.NetName);
            if (group != groups.end()) {
                group->second.push_back({chip.Name, pin.Name});
            }
        }
    }
    std::vector<WrittenNet> nets;
    for (const Net& net : document.Nets) {
        const auto group = groups.find(net.Name);
        if (group == groups.end() || group->second.empty()) {
            continue;
        }
        nets.push_back(WrittenNet{net.Name, std::move(group->second)});
        group->second.clear();  // a second net of the same name gets no pins twice
    }
    return nets;
}

}  // namespace kavrel
