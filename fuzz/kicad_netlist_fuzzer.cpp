// Importing any bytes as a KiCad netlist must not crash, and an accepted one must give a sound
// document: unique net names the files can carry, every name within the length limit, chips in
// strictly ascending name order with names the files can carry, at most 32767 pins each, every
// connected pin on an existing net.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "files/file_limits.h"
#include "files/kicad_netlist_reader.h"
#include "model/name_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kavrel;
    const FileResult<KicadNetlist> result =
        ParseKicadNetlist(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) {
        if (result.error().line < 1) {
            std::abort();
        }
        return 0;
    }
    const Document& document = result.value().document;
    std::set<std::u16string> names;
    for (const Net& net : document.Nets) {
        if (net.Name.empty() || !IsWithinNameLength(net.Name) || net.Name == kNoConnectionNet ||
            !names.insert(net.Name).second ||
            FirstForbiddenCharacter(net.Name, NameKind::Net, NameUse::NetlistFile)) {
            std::abort();
        }
    }
    for (size_t i = 0; i < document.Chips.size(); ++i) {
        const Chip& chip = document.Chips[i];
        if (chip.Name.empty() || !IsWithinNameLength(chip.Name) ||
            chip.PinCount() > kMaxPinsPerChip ||
            FirstForbiddenCharacter(chip.Name, NameKind::Chip, NameUse::NetlistFile) ||
            (i > 0 && !(document.Chips[i - 1].Name < chip.Name))) {
            std::abort();
        }
        for (const ChipPin& pin : chip.Pins) {
            if (!IsWithinNameLength(pin.Name) ||
                (!pin.NetName.empty() && !names.contains(pin.NetName))) {
                std::abort();
            }
        }
    }
    return 0;
}
