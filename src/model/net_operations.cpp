/*
 * Net table operations built only from the edit primitives, so every step is recorded and can be
 * reverted. Each operation resolves its target and returns a refusal code before changing
 * anything. A rename or delete also rewrites the NetName of every pin on the old name, because
 * pins refer to nets by name, not by position. Sorted placement compares names in UTF-16 code unit
 * order.
 */
#include "model/net_operations.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/document_edits.h"

namespace kavrel {

namespace {

bool NameTaken(const Document& document, std::u16string_view name) {
    // A nonzero position means some net already has exactly this name, wherever it stands in the
    // table.
    return FindNetByName(document, name) != 0;
}

// Moves every pin on net `oldName` to `newName` (empty: unconnected).
void ReplacePinNetNames(Document& document, std::u16string_view oldName,
                        std::u16string_view newName) {
    for (int32_t chip = 1; chip <= document.ChipCount(); ++chip) {
        const std::vector<ChipPin>& pins = document.ChipAt(chip).Pins;
        for (size_t pin = 0; pin < pins.size(); ++pin) {
            if (pins[pin].NetName == oldName) {
                // Each matching pin is set on its own, so each gets its own journal entry; the
                // loop index counts from 0 and the address from 1.
                SetPinNet(document, {chip, static_cast<int32_t>(pin + 1)}, newName);
            }
        }
    }
}

// The sorted place of a net renamed to `newName`: walk from `from` towards the end (+1) or the
// start (-1) past every name that `newName` still lies beyond.
int32_t SortedPosition(const Document& document, int32_t from, std::u16string_view newName,
                       int32_t direction) {
    // Traced for nets A, C, E, G, renaming C at 2 to F: F lies beyond E at 3 but not beyond G at
    // 4, so the walk returns 3.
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
    // Capacity is checked before the name, in the same order as the refusal codes.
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
        // insertAt keeps only the first greater name, and the loop keeps running so the twin check
        // covers the whole table.
        if (keepSorted && insertAt == document.Nets.size() && existing > name) {
            insertAt = i;
        }
    }
    InsertNet(document, static_cast<int32_t>(insertAt + 1), Net{std::u16string(name), autoNamed});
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
    // Copied, not referenced, because the net entry is removed or replaced below while the old
    // name is still needed for the pins.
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
        // The direction comes from comparing with the old name, since the net only has to move
        // past its neighbours on that side.
        to = SortedPosition(document, from, newName, newName > oldName ? 1 : -1);
    }
    if (to != from) {
        // to is counted with the net still present; removing it first shifts later entries down by
        // one, which is what an upward walk expects, and A, C, E, G becomes A, E, F, G.
        RemoveNet(document, from);
        InsertNet(document, to, Net{std::u16string(newName), false});
    } else {
        ReplaceNet(document, to, Net{std::u16string(newName), false});
    }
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
    // Pins are released before the entry is removed, while the name at this position can still be
    // read.
    ReplacePinNetNames(document, document.NetAt(resolved.Position).Name, {});
    RemoveNet(document, resolved.Position);
    return DeleteNetCode::Deleted;
}

ClearConnectionsCode ClearConnections(Document& document, ClearScope scope,
                                      const EntryRef& target) {
    switch (scope) {
        case ClearScope::All:
            for (int32_t chip = 1; chip <= document.ChipCount(); ++chip) {
                for (int32_t pin = 1; pin <= document.ChipAt(chip).PinCount(); ++pin) {
                    // Every pin is set, even one already unconnected; the primitives record only
                    // real changes, so this adds no empty journal entries.
                    SetPinNet(document, {chip, pin}, {});
                }
            }
            return ClearConnectionsCode::AllCleared;
        case ClearScope::Chip:
        case ClearScope::Net:
            break;
        // Any other value, such as one cast from an unchecked number, gives BadScope before any
        // lookup.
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
        for (int32_t pin = 1; pin <= document.ChipAt(resolved.Position).PinCount(); ++pin) {
            SetPinNet(document, {resolved.Position, pin}, {});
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
    std::vector<int32_t> order(document.Nets.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int32_t>(i);
    }
    const std::vector<Net>& nets = document.Nets;
    std::stable_sort(order.begin(), order.end(), [&nets](int32_t left, int32_t right) {
        const Net& a = nets[static_cast<size_t>(left)];
        const Net& b = nets[static_cast<size_t>(right)];
        // NC goes after every other name: when exactly one of the two is NC, left sorts first only
        // if right is the NC.
        const bool aLast = a.Name == kNoConnectionNet;
        const bool bLast = b.Name == kNoConnectionNet;
        if (aLast != bLast) {
            return bLast;
        }
        return a.Name < b.Name;
    });
    // order[p] holds an old index counted from 0, which ReorderNets places at new position p + 1.
    ReorderNets(document, order);
}

void SwapNets(Document& document, int32_t a, int32_t b) {
    // first is copied before position a is overwritten, and the two ReplaceNet calls then exchange
    // names and automatic-name flags.
    Net first = document.NetAt(a);
    ReplaceNet(document, a, document.NetAt(b));
    ReplaceNet(document, b, std::move(first));
}

int32_t AppendNoConnectionNet(Document& document) {
    if (document.NetCount() >= kTableCapacity) {
        return 0;
    }
    InsertNet(document, document.NetCount() + 1, Net{std::u16string(kNoConnectionNet), false});
    return document.NetCount();
}

}  // namespace kavrel
