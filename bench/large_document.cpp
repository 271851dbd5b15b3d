/*
 * Builds a synthetic board: nets named "N" followed by ZeroPadded(number, 4), chips named U1, U2
 * and so on, and pins numbered from 1 and joined to the nets round-robin.
 */
#include "large_document.h"

#include <string>

#include "model/serial_names.h"
#include "model/text_columns.h"

namespace kavrel::bench {

namespace {

std::u16string NetName(int32_t number) {
    return u"N" + ZeroPadded(number, 4);
}

}  // namespace

Document LargeDocument(int32_t chips, int32_t pinsPerChip, int32_t nets) {
    Document document;
    document.Nets.reserve(static_cast<size_t>(nets));
    for (int32_t n = 1; n <= nets; ++n) {
        document.Nets.push_back(Net{NetName(n), false});
    }
    document.Chips.reserve(static_cast<size_t>(chips));
    // The counter runs across all chips, so each chip continues where the last left off. For
    // example, with 16 pins and 10000 nets, chip 1 takes N0001–N0015 and chip 2 takes N0016–N0030.
    int64_t wire = 0;
    for (int32_t c = 1; c <= chips; ++c) {
        Chip chip{u"U" + DecimalText(c), {}, false};
        chip.Pins.reserve(static_cast<size_t>(pinsPerChip));
        for (int32_t p = 1; p <= pinsPerChip; ++p) {
            std::u16string net;
            // Each chip's last pin keeps an empty net name. With zero nets, no pin is connected,
            // which also avoids a modulo by zero.
            if (p < pinsPerChip && nets > 0) {
                net = NetName(static_cast<int32_t>(wire++ % nets) + 1);
            }
            chip.Pins.push_back(ChipPin{DecimalText(p), std::move(net)});
        }
        document.Chips.push_back(std::move(chip));
    }
    return document;
}

}  // namespace kavrel::bench
