#pragma once

#include <string>

#include "model/document.h"
#include "textout/netlist_form.h"

namespace kavrel {

// The netlist text: one record "name[chip-pin,...]" CR LF per net, in table order, with the pins of
// the net in chip order and then pin order. The net "NC" (exact, case-sensitive) is left out; so is
// a net that no pin names, which could not be read back. Nothing else is ever left out or added.
std::u16string BuildNetlistText(const Document& document, NetlistForm form);

}  // namespace kavrel
