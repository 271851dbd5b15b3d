// The net list, the net-pin list and the GND jump.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/net_pin_count.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kGroundNetName = u"GND";

// Whether `row` is the net-pin row NetPinRow builds for `pin` of `chip` (but for its key).
bool RowShowsPinAsBuilt(const ListRow& row, const Chip& chip, const ChipPin& pin) {
    const std::u16string_view text = row.text;
    return row.itemData == 0 && text.size() == chip.Name.size() + 1 + pin.Name.size() &&
           text.starts_with(chip.Name) && text[chip.Name.size()] == u'-' &&
           text.ends_with(pin.Name);
}

}  // namespace

void FormMain::RefreshNetList() {
    const std::shared_ptr<const PinCounts> shared = CurrentCounts();
    const PinCounts& counts = *shared;
    std::vector<ListRow> rows;
    rows.reserve(static_cast<size_t>(document_.NetCount()) + 1);
    rows.push_back(ListRow{AllNetsRowText(counts), 0, {}, false});
    for (int32_t position = 1; position <= document_.NetCount(); ++position) {
        rows.push_back(NetRow(document_, position, counts));
    }
    lstNet.ReplaceRows(std::move(rows));
    rebuilt_.nets = RebuildMark();
}

void FormMain::lstNet_Click() {
    const int32_t row = lstNet.Current();
    if (row < 0) {
        return;
    }
    // The summary row lists every connected pin, a net row the pins on its net; a row past the
    // last net (the list not yet rebuilt after a change) names no net and lists nothing.
    std::u16string netName;
    if (row == 0) {
        netName = kAllNetsCaption;
    } else if (row <= document_.NetCount()) {
        netName = document_.NetAt(row).Name;
    }
    const auto listed = [row, &netName](const std::u16string& pinNet) {
        return row == 0 ? !pinNet.empty() : (!netName.empty() && pinNet == netName);
    };
    if (NetPinRowsAsBuilt(listed)) {
        // The rows a refill would build are there already (a command that released pins or
        // removed a chip has taken their rows out): of the refill only the cleared selection shows.
        lstNetPin.ClearSelection();
    } else {
        std::vector<PinAddress> pins;
        if (row == 0) {
            // The summary row lists nearly every pin: reserved, so that the addresses are not
            // copied as they grow.
            pins.reserve(document_.PinTotal());
        }
        for (int32_t chip = 1; chip <= document_.ChipCount(); ++chip) {
            const Chip& record = document_.ChipAt(chip);
            for (int32_t pin = 1; pin <= record.PinCount(); ++pin) {
                if (listed(record.Pins[static_cast<size_t>(pin - 1)].NetName)) {
                    pins.push_back({chip, pin});
                }
            }
        }
        // Written into the rows the list has, as the chip-pin list is.
        RefillPinRows(lstNetPin, document_, pins, AssignPinReference);
    }
    rebuilt_.netPins = RebuildMark();
    txtNetName.SetText(netName);
}

template <typename Listed>
bool FormMain::NetPinRowsAsBuilt(const Listed& listed) const {
    // Compared in place, stopping at the first difference: a click on another net stops at once.
    const std::vector<ListRow>& rows = lstNetPin.Rows();
    size_t next = 0;
    for (int32_t chip = 1; chip <= document_.ChipCount(); ++chip) {
        const Chip& record = document_.ChipAt(chip);
        for (int32_t pin = 1; pin <= record.PinCount(); ++pin) {
            const ChipPin& shown = record.Pins[static_cast<size_t>(pin - 1)];
            if (!listed(shown.NetName)) {
                continue;
            }
            if (next == rows.size() || !RowShowsPinAsBuilt(rows[next], record, shown) ||
                rows[next].key != PinKey({chip, pin})) {
                return false;
            }
            ++next;
        }
    }
    return next == rows.size();
}

void FormMain::cmdNetJumpToGND_Click() {
    const int32_t row = lstNet.Current();
    const bool onGround =
        row >= 1 && row <= document_.NetCount() && document_.NetAt(row).Name == kGroundNetName;
    if (!onGround) {
        PrevNetIndex = static_cast<int16_t>(row);
        for (int32_t position = 1; position <= document_.NetCount(); ++position) {
            if (document_.NetAt(position).Name == kGroundNetName) {
                if (position < lstNet.RowCount()) {
                    lstNet.SetCurrent(position);
                }
                return;
            }
        }
        return;
    }
    // The row to return to may be gone (nets deleted since): then no row is selected.
    const int32_t back = PrevNetIndex >= -1 && PrevNetIndex < lstNet.RowCount() ? PrevNetIndex : -1;
    lstNet.SetCurrent(back);
}

}  // namespace kavrel
