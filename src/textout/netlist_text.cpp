#include "textout/netlist_text.h"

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

// The pins of every written net name, in chip order then pin order, gathered in one walk over the
// pins instead of one walk per net.
std::unordered_map<std::u16string_view, std::vector<PinReference>> GroupPinsByNet(
    const Document& document) {
    std::unordered_map<std::u16string_view, std::vector<PinReference>> groups;
    groups.reserve(document.Nets.size());
    for (const Net& net : document.Nets) {
        if (net.Name != kNoConnectionNet) {
            groups.try_emplace(net.Name);
        }
    }
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            // An empty NetName is an unconnected pin; it belongs to no record.
            if (pin.NetName.empty()) {
                continue;
            }
            const auto group = groups.find(pin.NetName);
            if (group != groups.end()) {
                group->second.push_back({chip.Name, pin.Name});
            }
        }
    }
    return groups;
}

}  // namespace

std::u16string BuildNetlistText(const Document& document, NetlistForm form) {
    const auto groups = GroupPinsByNet(document);
    std::u16string text;
    for (const Net& net : document.Nets) {
        if (net.Name == kNoConnectionNet) {
            continue;
        }
        const auto group = groups.find(net.Name);
        if (group == groups.end() || group->second.empty()) {
            continue;
        }
        RecordWriter record(net.Name, form);
        for (const PinReference& pin : group->second) {
            record.AddPin(pin.chipName, pin.pinName);
        }
        text.append(std::move(record).Finish());
        text.append(u"\r\n");
    }
    return text;
}

}  // namespace kavrel
