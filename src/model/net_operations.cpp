#include "model/net_operations.h"

#include <algorithm>
#include <string>

namespace kavrel {

namespace {

bool NameTaken(const Document& document, std::u16string_view name) {
    return FindNetByName(document, name) != 0;
}

// Moves every pin on net `oldName` to `newName` (empty: unconnected).
void ReplacePinNetNames(Document& document, std::u16string_view oldName,
                        std::u16string_view newName) {
    for (Chip& chip : document.Chips) {
        for (ChipPin& pin : chip.Pins) {
            if (pin.NetName == oldName) {
                pin.NetName = newName;
            }
        }
    }
}

// The sorted place of a net renamed to `newName`: walk from `from` towards the end (+1) or the
// start (-1) past every name that `newName` still lies beyond.
int32_t SortedPosition(const Document& document, int32_t from, std::u16string_view newName,
                       int32_t direction) {
    for (int32_t i = from + direction; i >= 1 && i <= document.NetCount(); i += direction) {
        const std::u16string& name = document.NetAt(i).Name;
        const bool beyond = direction > 0 ? newName > name : newName < name;
        if (!beyond) {
            return i - direction;
        }
    }
    return direction > 0 ? document.NetCount() : 1;
}

}  // namespace

int16_t AddNet(Document& document, std::u16string_view name, bool keepSorted, bool autoNamed) {
    if (document.NetCount() >= kTableCapacity) {
        return -2;
    }
    if (name.empty()) {
        return -3;
    }
    // The whole table is checked for a twin: a sorted walk alone misses one that sorts before a
    // greater name, such as "NC" kept last.
    size_t insertAt = document.Nets.size();
    for (size_t i = 0; i < document.Nets.size(); ++i) {
        const std::u16string& existing = document.Nets[i].Name;
        if (existing == name) {
            return -4;
        }
        if (keepSorted && insertAt == document.Nets.size() && existing > name) {
            insertAt = i;
        }
    }
    document.Nets.insert(document.Nets.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         Net{std::u16string(name), autoNamed});
    return static_cast<int16_t>(insertAt + 1);
}

int16_t RenameNet(Document& document, const EntryRef& net, std::u16string_view newName,
                  bool keepSorted) {
    const ResolvedEntry resolved = ResolveNet(document, net);
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return -2;
    }
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return -3;
    }
    if (newName.empty()) {
        return -4;
    }
    const int32_t from = resolved.Position;
    const std::u16string oldName = document.NetAt(from).Name;
    if (newName == oldName) {
        return 0;
    }
    // Checked over the whole table: an unsorted table could hide a twin from the walk below.
    if (NameTaken(document, newName)) {
        return -5;
    }
    int32_t to = from;
    if (keepSorted) {
        to = SortedPosition(document, from, newName, newName > oldName ? 1 : -1);
        const auto fromIt = document.Nets.begin() + (from - 1);
        const auto toIt = document.Nets.begin() + (to - 1);
        if (to > from) {
            std::rotate(fromIt, fromIt + 1, toIt + 1);
        } else if (to < from) {
            std::rotate(toIt, fromIt, fromIt + 1);
        }
    }
    Net& renamed = document.NetAt(to);
    renamed.Name = newName;
    renamed.AutoNamed = false;
    ReplacePinNetNames(document, oldName, newName);
    return static_cast<int16_t>(to);
}

int16_t DeleteNet(Document& document, const EntryRef& net) {
    const ResolvedEntry resolved = ResolveNet(document, net);
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return -3;
    }
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return -2;
    }
    if (ClearConnections(document, 2, EntryRef::Position(resolved.Position)) != 2) {
        return -1;
    }
    document.Nets.erase(document.Nets.begin() + (resolved.Position - 1));
    return 1;
}

int16_t ClearConnections(Document& document, int16_t scope, const EntryRef& target) {
    if (scope != 1 && scope != 2 && scope != 3) {
        return -2;
    }
    if (scope == 3) {
        for (Chip& chip : document.Chips) {
            for (ChipPin& pin : chip.Pins) {
                pin.NetName.clear();
            }
        }
        return 3;
    }
    const ResolvedEntry resolved =
        scope == 1 ? ResolveChip(document, target) : ResolveNet(document, target);
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return -3;
    }
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return -4;
    }
    if (scope == 1) {
        for (ChipPin& pin : document.ChipAt(resolved.Position).Pins) {
            pin.NetName.clear();
        }
        return 1;
    }
    const std::u16string netName = document.NetAt(resolved.Position).Name;
    ReplacePinNetNames(document, netName, {});
    return 2;
}

void SortNets(Document& document) {
    // Names are unique, so any correct sort gives the one result; a stable sort keeps even
    // duplicate names (possible only in hand-edited files) in a fixed order.
    std::stable_sort(document.Nets.begin(), document.Nets.end(), [](const Net& a, const Net& b) {
        const bool aLast = a.Name == kNoConnectionNet;
        const bool bLast = b.Name == kNoConnectionNet;
        if (aLast != bLast) {
            return bLast;
        }
        return a.Name < b.Name;
    });
}

}  // namespace kavrel
