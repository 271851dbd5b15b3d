// Importing any bytes must not crash, and an accepted netlist must give a sound document:
// unique non-empty net names, chips in strictly ascending name order, at most 32767 pins each
// and 2000000 in all, no name longer than the limit, every pin on a net of the table.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "files/file_limits.h"
#include "files/netlist_reader.h"
#include "model/name_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kavrel;
    const FileResult<Document> result =
        ParseNetlist(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) {
        if (result.error().line < 1) {
            std::abort();
        }
        return 0;
    }
    const Document& document = result.value();
    std::set<std::u16string> names;
    for (const Net& net : document.Nets) {
        if (net.Name.empty() || !IsWithinNameLength(net.Name) || !names.insert(net.Name).second) {
            std::abort();
        }
    }
    int64_t pins = 0;
    for (size_t i = 0; i < document.Chips.size(); ++i) {
        const Chip& chip = document.Chips[i];
        if (chip.Name.empty() || !IsWithinNameLength(chip.Name) ||
            chip.PinCount() > kMaxPinsPerChip ||
            (i > 0 && !(document.Chips[i - 1].Name < chip.Name))) {
            std::abort();
        }
        for (const ChipPin& pin : chip.Pins) {
            if (!IsWithinNameLength(pin.Name) ||
                (!pin.NetName.empty() && !names.contains(pin.NetName))) {
                std::abort();
            }
        }
        pins += chip.PinCount();
    }
    if (pins > kMaxImportedPins || document.NetCount() > kMaxNetsInFile) {
        std::abort();
    }
    return 0;
}
