#include "textout/netlist_text.h"

#include "textout/record_writer.h"
#include "textout/written_nets.h"

namespace kavrel {

std::u16string BuildNetlistText(const Document& document, NetlistForm form) {
    std::u16string text;
    for (const WrittenNet& net : WrittenNets(document)) {
        RecordWriter record(net.name, form);
        for (const PinReference& pin : net.pins) {
            record.AddPin(pin.chipName, pin.pinName);
        }
        text.append(std::move(record).Finish());
        text.append(u"\r\n");
    }
    return text;
}

}  // namespace kavrel
