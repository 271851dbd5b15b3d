/*
 * Maps old chip positions and pin addresses forward through a tail of the change journal. The
 * constructor turns chip and pin insertions and removals into an ordered list of phases: each chip
 * change opens a phase of its own, and the pin changes after it gather into one pin phase keyed by
 * the chip positions current at that time. Other change kinds do not affect positions and are
 * ignored. ChipAfter and PinAfter replay the phases in journal order, and firstMoved_ lets both
 * return at once for chips below every touched position.
 */
#include "model/position_moves.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <variant>

namespace kavrel {

namespace {

// Applies one chip move to a chip position; 0 when the chip was removed.
int32_t MoveChip(int32_t chip, int32_t position, int32_t count) {
    // Example insertion of 2 at position 3: chip 5 becomes 7, chip 3 becomes 5, chip 2 stays.
    // Removal of 2 at position 3: chips 3 and 4 give 0, chip 5 becomes 3.
    if (chip < position) {
        return chip;
    }
    if (count > 0) {
        return chip + count;
    }
    return chip < position - count ? 0 : chip + count;
}

}  // namespace

PositionMoves::PositionMoves(const ChangeJournal& journal, size_t from) {
    // The pin phase open at the end, if any.
    const auto pinPhase = [this]() -> Phase& {
        if (phases_.empty() || phases_.back().chips) {
            phases_.emplace_back();
        }
        return phases_.back();
    };
    for (size_t i = from; i < journal.changes.size(); ++i) {
        std::visit(
            [&](const auto& c) {
                using Kind = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Kind, change::ChipsInserted>) {
                    phases_.push_back(Phase{ChipMove{c.position, c.count}, {}});
                    firstMoved_ = std::min(firstMoved_, c.position);
                } else if constexpr (std::is_same_v<Kind, change::ChipsRemoved>) {
                    phases_.push_back(
                        Phase{ChipMove{c.position, -static_cast<int32_t>(c.chips.size())}, {}});
                    firstMoved_ = std::min(firstMoved_, c.position);
                } else if constexpr (std::is_same_v<Kind, change::PinInserted>) {
                    // Each insertion is its own PinMove, because every later position on that chip
                    // depends on it.
                    pinPhase().pins[c.pin.chip].push_back(PinMove{c.pin.pin, {}});
                    firstMoved_ = std::min(firstMoved_, c.pin.chip);
                } else if constexpr (std::is_same_v<Kind, change::PinRemoved>) {
                    firstMoved_ = std::min(firstMoved_, c.pin.chip);
                    std::vector<PinMove>& moves = pinPhase().pins[c.pin.chip];
                    // Removals from the last pin down join one set: each names the position it had
                    // before the set began.
                    if (!moves.empty() && moves.back().inserted == 0 &&
                        moves.back().removed.back() > c.pin.pin) {
                        moves.back().removed.push_back(c.pin.pin);
                    } else {
                        moves.push_back(PinMove{0, {c.pin.pin}});
                    }
                }
            },
            journal.changes[i]);
    }
}

int32_t PositionMoves::ChipAfter(int32_t chip) const {
    // Chips below the lowest position any change touched keep their position through every phase.
    if (chip < firstMoved_) {
        return chip;
    }
    for (const Phase& phase : phases_) {
        // A removed chip (0) stays removed; later phases are not applied to it.
        if (chip == 0) {
            break;
        }
        if (phase.chips) {
            chip = MoveChip(chip, phase.chips->position, phase.chips->count);
        }
    }
    return chip;
}

std::optional<PinAddress> PositionMoves::PinAfter(PinAddress pin) const {
    if (pin.chip < firstMoved_) {
        return pin;
    }
    for (const Phase& phase : phases_) {
        // pin.chip moves with the chip phases, so the later pin phases, which are keyed by the
        // chip positions of their own time, are looked up with the right key.
        if (phase.chips) {
            pin.chip = MoveChip(pin.chip, phase.chips->position, phase.chips->count);
            if (pin.chip == 0) {
                return std::nullopt;
            }
            continue;
        }
        const auto found = phase.pins.find(pin.chip);
        if (found == phase.pins.end()) {
            continue;
        }
        for (const PinMove& move : found->second) {
            if (move.inserted > 0) {
                // An insertion at the pin's own position pushes it up. Example: an insertion at 2
                // moves pin 2 to 3 and leaves pin 1.
                pin.pin += pin.pin >= move.inserted ? 1 : 0;
                continue;
            }
            // Descending: the positions below the pin are the tail from the first not above it.
            const auto notAbove = std::lower_bound(move.removed.begin(), move.removed.end(),
                                                   pin.pin, std::greater<>());
            if (notAbove != move.removed.end() && *notAbove == pin.pin) {
                return std::nullopt;
            }
            pin.pin -= static_cast<int32_t>(move.removed.end() - notAbove);
        }
    }
    return pin;
}

}  // namespace kavrel
