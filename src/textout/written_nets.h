#pragma once

#include <string_view>
#include <vector>

#include "model/document.h"

namespace kavrel {

// One pin of a written net, by the names that reference it.
struct PinReference {
    std::u16string_view chipName;
    std::u16string_view pinName;
};

// A net as every netlist file writes it: its pins in chip table order, then pin order.
struct WrittenNet {
    std::u16string_view name;
    std::vector<PinReference> pins;
};

// The nets a netlist file carries, in table order: every net but "NC" (exact, case-sensitive) that
// a pin names. Unconnected pins and pins on "NC" are in none of them. Views into `document`.
std::vector<WrittenNet> WrittenNets(const Document& document);

}  // namespace kavrel
