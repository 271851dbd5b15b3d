/*
 * Applies each edit to the chip and net tables, then reports it through Record to whichever
 * observer and journal the document's JournalLink holds. Setters that would store an equal value
 * return early, so no empty change is reported. RevertChanges undoes a journal newest first by
 * calling these same primitives with the saved values, so the undo is reported like any other
 * edit.
 */
#include "model/document_edits.h"

#include <iterator>
#include <type_traits>
#include <utility>

namespace kavrel {

namespace {

// Reports a change the document has just taken.
void Record(Document& document, Change change) {
    // The observer must see the change before it is moved into the journal; swapping these two
    // steps would hand it a moved-from value.
    if (ChangeObserver* observer = document.Journal.Observer()) {
        observer->Changed(change);
    }
    if (ChangeJournal* journal = document.Journal.get()) {
        journal->changes.push_back(std::move(change));
    }
}

bool IsReported(const Document& document) {
    return document.Journal.get() != nullptr || document.Journal.Observer() != nullptr;
}

// Pin positions are 1-based; at() throws std::out_of_range for a pin outside the chip, as ChipAt
// does for the chip.
ChipPin& PinRef(Document& document, PinAddress pin) {
    return document.ChipAt(pin.chip).Pins.at(static_cast<size_t>(pin.pin - 1));
}

// Merges the lambdas of RevertChanges into one visitor; the deduction guide below lets
// Overloaded{...} take their types.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

void SetPinNet(Document& document, PinAddress pin, std::u16string_view netName) {
    ChipPin& target = PinRef(document, pin);
    if (target.NetName == netName) {
        return;
    }
    // Built from the new value and then swapped in, `before` ends up holding the old net name
    // without a second copy.
    std::u16string before(netName);
    std::swap(before, target.NetName);
    Record(document, change::PinNet{pin, std::move(before)});
}

void SetPinName(Document& document, PinAddress pin, std::u16string_view name) {
    ChipPin& target = PinRef(document, pin);
    if (target.Name == name) {
        return;
    }
    std::u16string before(name);
    std::swap(before, target.Name);
    Record(document, change::PinName{pin, std::move(before)});
}

void InsertPin(Document& document, PinAddress at, ChipPin pin) {
    std::vector<ChipPin>& pins = document.ChipAt(at.chip).Pins;
    // at.pin may be one past the last pin, which appends; the record keeps only the address, since
    // undo just removes the pin there.
    pins.insert(pins.begin() + (at.pin - 1), std::move(pin));
    Record(document, change::PinInserted{at});
}

void RemovePin(Document& document, PinAddress pin) {
    std::vector<ChipPin>& pins = document.ChipAt(pin.chip).Pins;
    const auto where = pins.begin() + (pin.pin - 1);
    // The name and net are moved out before erase, so the record keeps the pin's text for
    // reinsertion.
    change::PinRemoved removed{pin, std::move(where->Name), std::move(where->NetName)};
    pins.erase(where);
    Record(document, std::move(removed));
}

void InsertChips(Document& document, int32_t position, std::vector<Chip> chips) {
    if (chips.empty()) {
        return;
    }
    const auto count = static_cast<int32_t>(chips.size());
    document.Chips.insert(document.Chips.begin() + (position - 1),
                          std::make_move_iterator(chips.begin()),
                          std::make_move_iterator(chips.end()));
    Record(document, change::ChipsInserted{position, count});
}

void RemoveChips(Document& document, int32_t position, int32_t count) {
    if (count <= 0) {
        return;
    }
    const auto first = document.Chips.begin() + (position - 1);
    const auto last = first + count;
    // With neither observer nor journal attached, the removed chips are destroyed in place instead
    // of being moved into a record.
    if (!IsReported(document)) {
        document.Chips.erase(first, last);
        return;
    }
    change::ChipsRemoved removed{
        position, std::vector<Chip>(std::make_move_iterator(first), std::make_move_iterator(last))};
    document.Chips.erase(first, last);
    Record(document, std::move(removed));
}

void SetChipSelection(Document& document, int32_t chip, bool selected) {
    Chip& target = document.ChipAt(chip);
    if (target.Selected == selected) {
        return;
    }
    target.Selected = selected;
    // The old value is the opposite of `selected`, since an equal value returned above.
    Record(document, change::ChipSelected{chip, !selected});
}

void InsertNet(Document& document, int32_t position, Net net) {
    document.Nets.insert(document.Nets.begin() + (position - 1), std::move(net));
    Record(document, change::NetInserted{position});
}

void RemoveNet(Document& document, int32_t position) {
    Net& net = document.NetAt(position);
    change::NetRemoved removed{position, std::move(net.Name), net.AutoNamed};
    document.Nets.erase(document.Nets.begin() + (position - 1));
    Record(document, std::move(removed));
}

void ReplaceNet(Document& document, int32_t position, Net net) {
    Net& target = document.NetAt(position);
    if (target == net) {
        return;
    }
    // After the swap, `net` holds the replaced entry, whose name and flag are recorded.
    std::swap(target, net);
    Record(document, change::NetReplaced{position, std::move(net.Name), net.AutoNamed});
}

void ReorderNets(Document& document, const std::vector<int32_t>& order) {
    bool moved = false;
    // An identity order, where each order[p] equals p, changes nothing and records nothing.
    for (size_t p = 0; p < order.size() && !moved; ++p) {
        moved = order[p] != static_cast<int32_t>(p);
    }
    if (!moved) {
        return;
    }
    std::vector<Net> reordered;
    reordered.reserve(order.size());
    // order holds 0-based indexes and must name each net once; order {2, 0, 1} gives the old nets
    // 3, 1, 2.
    for (const int32_t from : order) {
        reordered.push_back(std::move(document.Nets[static_cast<size_t>(from)]));
    }
    document.Nets = std::move(reordered);
    Record(document, change::NetsReordered{order});
}

void RevertChanges(Document& document, const ChangeJournal& journal) {
    // Newest first, because each change's positions are those the table had right after it; an
    // insert at net 1 followed by a replace at 1 is undone as replace, then remove.
    for (auto it = journal.changes.rbegin(); it != journal.changes.rend(); ++it) {
        std::visit(
            Overloaded{
                [&](const change::PinNet& c) { SetPinNet(document, c.pin, c.before); },
                [&](const change::PinName& c) { SetPinName(document, c.pin, c.before); },
                [&](const change::PinInserted& c) { RemovePin(document, c.pin); },
                [&](const change::PinRemoved& c) {
                    InsertPin(document, c.pin, ChipPin{c.name, c.netName});
                },
                [&](const change::ChipsInserted& c) { RemoveChips(document, c.position, c.count); },
                [&](const change::ChipsRemoved& c) { InsertChips(document, c.position, c.chips); },
                [&](const change::ChipSelected& c) {
                    SetChipSelection(document, c.chip, c.before);
                },
                [&](const change::NetInserted& c) { RemoveNet(document, c.position); },
                [&](const change::NetRemoved& c) {
                    InsertNet(document, c.position, Net{c.name, c.autoNamed});
                },
                [&](const change::NetReplaced& c) {
                    ReplaceNet(document, c.position, Net{c.name, c.autoNamed});
                },
                [&](const change::NetsReordered& c) {
                    // Inverts the permutation: order {2, 0, 1} gives back {1, 2, 0}, which puts
                    // every net at its former place.
                    std::vector<int32_t> back(c.order.size());
                    for (size_t p = 0; p < c.order.size(); ++p) {
                        back[static_cast<size_t>(c.order[p])] = static_cast<int32_t>(p);
                    }
                    ReorderNets(document, back);
                },
            },
            *it);
    }
}

}  // namespace kavrel
