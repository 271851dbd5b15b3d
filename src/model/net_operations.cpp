#include "model/net_operations.h"

#include <algorithm>
#include <string>
#include <utility>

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

AddNetResult AddNet(Document& document, std::u16string_view name, bool keepSorted, bool autoNamed) {
    if (document.NetCount() >= kTableCapacity) {
        return {AddNetCode::TableFull, 0};
    }
    if (name.empty()) {
        return {AddNetCode::EmptyName, 0};
    }
    // The whole table is checked for a twin: a sorted walk alone misses one that sorts before a
    // greater name, such as "NC" kept last.
    size_t insertAt = document.Nets.size();
    for (size_t i = 0; i < document.Nets.size(); ++i) {
        const std::u16string& existing = document.Nets[i].Name;
        if (existing == name) {
            return {AddNetCode::NameTaken, 0};
        }
        if (keepSorted && insertAt == document.Nets.size() && existing > name) {
            insertAt = i;
        }
    }
    document.Nets.insert(document.Nets.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         Net{std::u16string(name), autoNamed});
    return {AddNetCode::Added, static_cast<int32_t>(insertAt + 1)};
}

RenameNetResult RenameNet(Document& document, const EntryRef& net, std::u16string_view newName,
                          bool keepSorted) {
    const ResolvedEntry resolved = ResolveNet(document, net);
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return {RenameNetCode::OutsideTable, 0};
    }
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return {RenameNetCode::UnknownName, 0};
    }
    if (newName.empty()) {
        return {RenameNetCode::EmptyName, 0};
    }
    const int32_t from = resolved.Position;
    const std::u16string oldName = document.NetAt(from).Name;
    if (newName == oldName) {
        return {RenameNetCode::Unchanged, 0};
    }
    // Checked over the whole table: an unsorted table could hide a twin from the walk below.
    if (NameTaken(document, newName)) {
        return {RenameNetCode::NameTaken, 0};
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
    return {RenameNetCode::Renamed, to};
}

DeleteNetCode DeleteNet(Document& document, const EntryRef& net) {
    const ResolvedEntry resolved = ResolveNet(document, net);
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return DeleteNetCode::UnknownName;
    }
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return DeleteNetCode::OutsideTable;
    }
    ReplacePinNetNames(document, document.NetAt(resolved.Position).Name, {});
    document.Nets.erase(document.Nets.begin() + (resolved.Position - 1));
    return DeleteNetCode::Deleted;
}

ClearConnectionsCode ClearConnections(Document& document, ClearScope scope,
                                      const EntryRef& target) {
    switch (scope) {
        case ClearScope::All:
            for (Chip& chip : document.Chips) {
                for (ChipPin& pin : chip.Pins) {
                    pin.NetName.clear();
                }
            }
            return ClearConnectionsCode::AllCleared;
        case ClearScope::Chip:
        case ClearScope::Net:
            break;
        default:
            return ClearConnectionsCode::BadScope;
    }
    const ResolvedEntry resolved =
        scope == ClearScope::Chip ? ResolveChip(document, target) : ResolveNet(document, target);
    if (resolved.Outcome == EntryLookup::kOutsideTable) {
        return ClearConnectionsCode::OutsideTable;
    }
    if (resolved.Outcome == EntryLookup::kNameNotFound) {
        return ClearConnectionsCode::UnknownName;
    }
    if (scope == ClearScope::Chip) {
        for (ChipPin& pin : document.ChipAt(resolved.Position).Pins) {
            pin.NetName.clear();
        }
        return ClearConnectionsCode::ChipCleared;
    }
    const std::u16string netName = document.NetAt(resolved.Position).Name;
    ReplacePinNetNames(document, netName, {});
    return ClearConnectionsCode::NetCleared;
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

void SwapNets(Document& document, int32_t a, int32_t b) {
    std::swap(document.NetAt(a), document.NetAt(b));
}

int32_t AppendNoConnectionNet(Document& document) {
    if (document.NetCount() >= kTableCapacity) {
        return 0;
    }
    document.Nets.push_back(Net{std::u16string(kNoConnectionNet), false});
    return document.NetCount();
}

}  // namespace kavrel
