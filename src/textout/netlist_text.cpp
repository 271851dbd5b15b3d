#include "textout/netlist_text.h"

#include <utility>

#include "textout/record_writer.h"
#include "textout/written_nets.h"

namespace kavrel {

std::u16string BuildNetlistText(const Document& document, NetlistForm form) {
    const WrittenNetList nets(document);
    // About a reference of ten and its separator per pin: a guess that saves most regrowing.
    TextBuffer text(nets.PinCount() * 11);
    for (const WrittenNet& net : nets) {
        RecordWriter record(text, net.name, form);
        for (const PinReference& pin : net.pins) {
            record.AddPin(pin.ChipName(), pin.PinName());
        }
        record.Finish();
        text.MakeRoom(2);
        text.Put(u'\r');
        text.Put(u'\n');
    }
    return std::move(text).Take();
}

}  // namespace kavrel
