#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/document.h"
#include "model/pin_address.h"

namespace kavrel {

// The changes of one step, each with what it replaced, so the step can be taken back exactly.
// Recorded by the document's edit primitives (document_edits.h) while a journal is attached, and
// only for edits that change something. Memory grows with what a step changes, not with the
// size of the document.
namespace change {

struct PinNet {
    PinAddress pin;
    std::u16string before;
};
struct PinName {
    PinAddress pin;
    std::u16string before;
};
struct PinInserted {
    PinAddress pin;
};
struct PinRemoved {
    PinAddress pin;
    std::u16string name;
    std::u16string netName;
};
struct ChipsInserted {
    int32_t position;
    int32_t count;
};
struct ChipsRemoved {
    int32_t position;
    std::vector<Chip> chips;
};
struct ChipSelected {
    int32_t chip;
    bool before;
};
struct NetInserted {
    int32_t position;
};
struct NetRemoved {
    int32_t position;
    std::u16string name;
    bool autoNamed;
};
struct NetReplaced {
    int32_t position;
    std::u16string name;
    bool autoNamed;
};
// The nets were put in a new order: new position p + 1 holds the net that was at order[p] + 1.
struct NetsReordered {
    std::vector<int32_t> order;
};

}  // namespace change

using Change = std::variant<change::PinNet, change::PinName, change::PinInserted,
                            change::PinRemoved, change::ChipsInserted, change::ChipsRemoved,
                            change::ChipSelected, change::NetInserted, change::NetRemoved,
                            change::NetReplaced, change::NetsReordered>;

struct ChangeJournal {
    std::vector<Change> changes;

    bool empty() const { return changes.empty(); }
};

// Told of every change the edit primitives make to the document it observes, right after the
// document took it, and of every assignment of a whole new value to that document.
class ChangeObserver {
  public:
    virtual void Changed(const Change& change) = 0;
    virtual void Replaced() = 0;

  protected:
    ChangeObserver() = default;
    ChangeObserver(const ChangeObserver&) = default;
    ChangeObserver& operator=(const ChangeObserver&) = default;
    ~ChangeObserver() = default;
};

}  // namespace kavrel
