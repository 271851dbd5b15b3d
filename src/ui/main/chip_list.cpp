// The chip list, the chip-pin list, the jump buttons and the view options.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/net_pin_count.h"
#include "model/numeric_text.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

constexpr int16_t kShowAll = 0;
constexpr int16_t kHideUsedChips = 2;

// The chip kind of a row for the jump buttons: its characters up to the first digit.
std::u16string_view KindOfRow(std::u16string_view rowText) {
    size_t end = 0;
    while (end < rowText.size() && !IsAsciiDigit(rowText[end])) {
        ++end;
    }
    return rowText.substr(0, end);
}

// Clears a flag on every way out of a scope.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void FormMain::AddListedPins(int32_t chipPosition, std::vector<PinAddress>& pins) const {
    const Chip& chip = document_.ChipAt(chipPosition);
    const bool showConnected = optShowUsedPin(kShowAll).Value();
    for (int32_t pin = 1; pin <= chip.PinCount(); ++pin) {
        if (showConnected || chip.Pins[static_cast<size_t>(pin - 1)].NetName.empty()) {
            pins.push_back({chipPosition, pin});
        }
    }
}

void FormMain::RefreshChipList() {
    lstChip.SetCurrent(RebuildChipRows());
}

void FormMain::RefreshChipListAt(int32_t row) {
    const int32_t kept = RebuildChipRows();
    const int32_t target = row >= 0 && row < lstChip.RowCount() ? row : -1;
    // The click of the kept row would fill the pin list only for the restored row to fill it
    // again; it is left out when both are the same row.
    if (kept != target) {
        lstChip.SetCurrent(kept);
    }
    lstChip.SetCurrent(target);
}

bool FormMain::ChipSideRowsStay(int32_t row) const {
    return optShowUsedPin(kShowAll).Value() && row >= 0 && row < lstChip.RowCount() &&
           lstChip.Current() == row && lstChip.SelectedRows() == std::vector<int32_t>{row};
}

void FormMain::RefreshChipSideAt(int32_t row) {
    if (ChipSideRowsStay(row)) {
        // The rebuild would give back these rows (texts are brought up to date at the end of the
        // command); of its work only the pin list's cleared selection shows.
        lstChipPin.ClearSelection();
        return;
    }
    RefreshChipListAt(row);
}

int32_t FormMain::RebuildChipRows() {
    const int32_t currentRow = lstChip.Current();
    const int32_t currentChip = currentRow >= 1 && currentRow < lstChip.RowCount()
                                    ? ChipShownByRow(document_, lstChip, currentRow, 1)
                                    : 0;

    const std::shared_ptr<const PinCounts> shared = CurrentCounts();
    const PinCounts& counts = *shared;
    const bool hideUsedChips = optShowUsedPin(kHideUsedChips).Value();
    std::vector<ListRow> rows;
    rows.reserve(static_cast<size_t>(document_.ChipCount()) + 1);
    rows.push_back(ListRow{AllChipsRowText(counts), 0, {}, false});
    int32_t rowToMakeCurrent = 0;
    for (int32_t position = 1; position <= document_.ChipCount(); ++position) {
        const Chip& chip = document_.ChipAt(position);
        if (hideUsedChips && counts.ConnectedOnChip(position) == chip.PinCount()) {
            continue;
        }
        if (position == currentChip) {
            rowToMakeCurrent = static_cast<int32_t>(rows.size());
        }
        rows.push_back(ChipRow(document_, position, counts));
    }
    lstChip.ReplaceRows(std::move(rows));
    rebuilt_.chips = RebuildMark();
    return rowToMakeCurrent;
}

void FormMain::lstChip_Click() {
    if (ChipListBusy) {
        return;
    }
    const int32_t current = lstChip.Current();
    if (current < 0 || current >= lstChip.RowCount()) {
        return;
    }
    std::vector<PinAddress> pins;
    if (current == 0) {
        // Reserved, so that a board of 100 000 pins is not copied over and over as it grows.
        pins.reserve(document_.PinTotal());
        {
            FlagScope busy(ChipListBusy);
            for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
                lstChip.SetSelected(row, false);
            }
        }
        // Every chip, also those the view option hides.
        for (int32_t position = 1; position <= document_.ChipCount(); ++position) {
            AddListedPins(position, pins);
        }
    } else {
        {
            FlagScope busy(ChipListBusy);
            lstChip.SetSelected(0, false);
        }
        int32_t previousChip = 0;
        for (const int32_t row : lstChip.SelectedRows()) {
            const int32_t chip = ChipShownByRow(document_, lstChip, row, previousChip + 1);
            if (chip != 0) {
                AddListedPins(chip, pins);
                previousChip = chip;
            }
        }
    }
    // Written into the rows the list has: listing the board again after a command reuses them.
    RefillPinRows(lstChipPin, document_, pins, AssignChipPinRowText);
    rebuilt_.chipPins = RebuildMark();
}

void FormMain::optShowUsedPin_Click(int16_t Index) {
    if (Index != ShowMode) {
        if (Index == kHideUsedChips || ShowMode == kHideUsedChips) {
            RefreshChipList();
        } else {
            lstChip_Click();
        }
    }
    ShowMode = Index;
}

void FormMain::cmdChipNoneSelect_Click() {
    // Every unselected row raises the click; the pin list only shows the last of them, so it is
    // refilled once at the end rather than once per selected row.
    bool changed = false;
    {
        FlagScope busy(ChipListBusy);
        for (int32_t row = 0; row < lstChip.RowCount(); ++row) {
            changed = changed || lstChip.IsSelected(row);
            lstChip.SetSelected(row, false);
        }
    }
    if (changed) {
        lstChip_Click();
    }
}

void FormMain::cmdChipJump_Click(int16_t Index) {
    const std::u16string prefix = cmdChipJump(Index).Caption();
    const bool backward = Index == LastJumpIndex;
    LastJumpIndex = backward ? 0 : Index;
    const int32_t rowCount = lstChip.RowCount();
    for (int32_t step = 0; step < rowCount - 1; ++step) {
        const int32_t row = backward ? rowCount - 1 - step : 1 + step;
        if (KindOfRow(lstChip.RowText(row)) == prefix) {
            lstChip.SetCurrent(row);
            lstChip.SetFocus();
            return;
        }
    }
}

}  // namespace kavrel
