#include "model/automatic_net_names.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/document_edits.h"

#include "model/numeric_text.h"
#include "model/serial_names.h"

namespace kavrel {

int64_t FirstFreeNetNumber(const std::vector<Net>& nets) {
    int64_t next = 1;
    for (const Net& net : nets) {
        const std::u16string_view name = net.Name;
        if (name.empty() || name.front() != u'N') {
            continue;
        }
        // ReadInt64 stays below 2^63 - 1, so adding one cannot overflow.
        const std::optional<int64_t> number = ReadInt64(name.substr(1));
        if (number && *number >= next) {
            next = *number + 1;
        }
    }
    return next;
}

std::u16string NumberedNetName(int64_t number) {
    return u"N" + ZeroPadded(number, 4);
}

void MarkAutomaticNetNames(Document& document) {
    for (int32_t position = 1; position <= document.NetCount(); ++position) {
        const Net& net = document.NetAt(position);
        if (net.Name.find(u'-') != std::u16string::npos) {
            ReplaceNet(document, position, Net{net.Name, true});
        }
    }
}

bool HasAutomaticNetNames(const Document& document) {
    for (const Net& net : document.Nets) {
        if (net.AutoNamed) {
            return true;
        }
    }
    return false;
}

void NumberAutomaticNetNames(Document& document) {
    std::unordered_set<std::u16string> taken;
    taken.reserve(document.Nets.size());
    for (const Net& net : document.Nets) {
        taken.insert(net.Name);
    }
    // Old name -> new name. Names are unique and a new name is never one in use, so renaming all
    // pins in one pass gives what renaming the nets one after another would.
    std::unordered_map<std::u16string, std::u16string> renamed;
    int64_t number = FirstFreeNetNumber(document.Nets);
    for (int32_t position = 1; position <= document.NetCount(); ++position) {
        const Net& net = document.NetAt(position);
        if (!net.AutoNamed) {
            continue;
        }
        // Names beyond 2^53 are read approximately, so a name may already be taken: the net
        // then takes the next free number.
        std::u16string name = NumberedNetName(number);
        while (taken.contains(name) && number < std::numeric_limits<int64_t>::max()) {
            name = NumberedNetName(++number);
        }
        if (taken.contains(name)) {
            break;  // no number is left; the other nets keep their names
        }
        taken.erase(net.Name);
        taken.insert(name);
        renamed.emplace(net.Name, name);
        ReplaceNet(document, position, Net{std::move(name), false});
        if (number == std::numeric_limits<int64_t>::max()) {
            break;
        }
        ++number;
    }
    if (renamed.empty()) {
        return;
    }
    for (int32_t chip = 1; chip <= document.ChipCount(); ++chip) {
        const std::vector<ChipPin>& pins = document.ChipAt(chip).Pins;
        for (size_t pin = 0; pin < pins.size(); ++pin) {
            if (pins[pin].NetName.empty()) {
                continue;
            }
            if (const auto found = renamed.find(pins[pin].NetName); found != renamed.end()) {
                SetPinNet(document, {chip, static_cast<int32_t>(pin + 1)}, found->second);
            }
        }
    }
}

}  // namespace kavrel
