#include "textout/netlist_text.h"

#include "textout/record_writer.h"
#include "textout/written_nets.h"

namespace kavrel {

std::u16string BuildNetlistText(const Document& document, NetlistForm form) {
    const WrittenNetList nets(document);
    std::u16string text;
    // About a reference of ten and its separator per pin: a guess that saves most regrowing.
    text.reserve(nets.PinCount() * 11);
    for (const WrittenNet& net : nets) {
        RecordWriter record(net.name, form);
        record.ReserveForPins(net.pins.size());
        for (const PinReference& pin : net.pins) {
            record.AddPin(pin.chipName, pin.pinName);
        }
        text.append(std::move(record).Finish());
        text.append(u"\r\n");
    }
    return text;
}

}  // namespace kavrel
