#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "model/document.h"

namespace kavrel {

// One pin of a written net, by the names that reference it (two pointers, so that the pins of a
// large board's nets take little room).
struct PinReference {
    const Chip* chip = nullptr;
    const ChipPin* pin = nullptr;

    std::u16string_view ChipName() const { return chip->Name; }
    std::u16string_view PinName() const { return pin->Name; }
};

// A net as every netlist file writes it: its pins in chip table order, then pin order.
struct WrittenNet {
    std::u16string_view name;
    std::span<const PinReference> pins;
};

// The nets a netlist file carries, in table order: every net but "NC" (exact, case-sensitive) that
// a pin names. Unconnected pins and pins on "NC" are in none of them. Views into the document;
// the pins of all nets are held in one array.
class WrittenNetList {
  public:
    explicit WrittenNetList(const Document& document);
    // The nets' pins are views into the list's own array: moved, never copied.
    WrittenNetList(WrittenNetList&&) = default;
    WrittenNetList& operator=(WrittenNetList&&) = default;
    WrittenNetList(const WrittenNetList&) = delete;
    WrittenNetList& operator=(const WrittenNetList&) = delete;

    std::vector<WrittenNet>::const_iterator begin() const { return nets_.begin(); }
    std::vector<WrittenNet>::const_iterator end() const { return nets_.end(); }
    size_t size() const { return nets_.size(); }
    // The pins of all nets together.
    size_t PinCount() const { return pins_.size(); }

  private:
    std::vector<PinReference> pins_;
    std::vector<WrittenNet> nets_;
};

inline WrittenNetList WrittenNets(const Document& document) {
    return WrittenNetList(document);
}

}  // namespace kavrel
