#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/change_journal.h"
#include "model/pin_address.h"

namespace kavrel {

// Where the chips and pins that stood somewhere before some recorded changes stand after them:
// what the insertions and removals of chips and pins among the changes did to positions. Lets a
// list that keeps positions follow the changes without finding each row again by its text.
class PositionMoves {
  public:
    // The moves of journal.changes[from..].
    explicit PositionMoves(const ChangeJournal& journal, size_t from = 0);

    // No chip or pin moved.
    bool empty() const { return phases_.empty(); }
    // The position after the changes of the chip that stood at `chip`; 0 when it was removed.
    int32_t ChipAfter(int32_t chip) const;
    // The address after the changes of the pin that stood at `pin`; empty when it was removed
    // (itself or with its chip).
    std::optional<PinAddress> PinAfter(PinAddress pin) const;

  private:
    // Chips inserted (count > 0) or removed (count < 0) at `position`.
    struct ChipMove {
        int32_t position;
        int32_t count;
    };
    // On one chip: a pin inserted at `inserted` (> 0), or the pins at the descending positions
    // `removed` taken out one after the other (from the last down, so each position is also the
    // one the pin had before the first of them).
    struct PinMove {
        int32_t inserted = 0;
        std::vector<int32_t> removed;
    };
    // A run of moves: one chip move, or pin moves on chips whose positions stay put meanwhile.
    struct Phase {
        std::optional<ChipMove> chips;
        std::unordered_map<int32_t, std::vector<PinMove>> pins;  // by chip position
    };

    std::vector<Phase> phases_;
    // No move touches a chip below this position (nor its pins): those stay where they are.
    int32_t firstMoved_ = std::numeric_limits<int32_t>::max();
};

}  // namespace kavrel
