// The chip editing frame: adding chips and series, deleting chips, adding, removing and renaming
// pins.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/chip_operations.h"
#include "model/name_rules.h"
#include "model/net_pin_count.h"
#include "model/numeric_text.h"
#include "model/text_columns.h"
#include "ui/main/form_main.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

// A pin count in the model is 16-bit: a chip cannot grow past this.
constexpr int32_t kMostPinsOnChip = 32767;

// Statuses of cmdChipAdd_Click beyond AddChip's own codes.
constexpr int16_t kAddCountNotANumber = -11;

std::u16string ChipAddMessage(int16_t status) {
    switch (status) {
        case -1:
            return u"エラーが発生しました";
        case -2:
            return u"これ以上の部品の追加は出来ません";
        case -3:
        case -6:
            return u"部品名の指定が不適切です";
        case -4:
            return u"ピン数の指定が不適切です";
        case -5:
            return u"部品数の指定が不適切です";
        case kAddCountNotANumber:
            return u"追加数の指定が不適切です";
        default:
            return {};
    }
}

// The smallest number from 1 to PinCount + 1 that no pin name reads as (rounded).
int32_t FreePinNumber(const Chip& chip) {
    std::vector<bool> used(static_cast<size_t>(chip.PinCount()) + 2, false);
    for (const ChipPin& pin : chip.Pins) {
        const std::optional<int64_t> number = ReadInt64(pin.Name);
        if (number && *number >= 1 && *number <= chip.PinCount() + 1) {
            used[static_cast<size_t>(*number)] = true;
        }
    }
    int32_t free = 1;
    while (used[static_cast<size_t>(free)]) {
        ++free;
    }
    return free;
}

// What a pin row showed before a chip was deleted: its chip, and its pin when that was found.
struct PinRowBefore {
    int32_t chip = 0;
    std::optional<RowTie> pin;
};

// Removes the rows that showed the deleted chip at `position` and ties the others to their pins
// as the table now holds them (the chips after it moved up a place).
void ForgetChipInPinRows(ListBox& list, const std::vector<PinRowBefore>& before, int32_t position) {
    for (int32_t row = list.RowCount() - 1; row >= 0; --row) {
        const PinRowBefore& shown = before[static_cast<size_t>(row)];
        if (shown.chip == position) {
            list.RemoveItem(row);
        } else if (shown.pin) {
            RowTie tie = *shown.pin;
            tie.chip -= tie.chip > position ? 1 : 0;
            list.SetTie(row, tie);
        }
    }
}

}  // namespace

void FormMain::cmdChipAdd_Click(int16_t Index) {
    // Keep the chip list's selection in the chips themselves: the insertion moves them.
    for (Chip& chip : document_.Chips) {
        chip.Selected = false;
    }
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        if (const int32_t position = ChipShownByRow(row); position > 0) {
            document_.ChipAt(position).Selected = lstChip.IsSelected(row);
        }
    }

    const AddChipResult added = AddChipFromInput(Index);
    if (added.Code != 1 && added.Code != 2) {
        const std::u16string message = ChipAddMessage(added.Code);
        if (!message.empty()) {
            platform_.MessageBox(message);
        }
        return;
    }

    RefreshChipList();
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        if (const int32_t position = ChipShownByRow(row); position > 0) {
            lstChip.SetSelected(row, document_.ChipAt(position).Selected);
        }
    }
    // A new chip has unconnected pins, so it always has a row.
    const int32_t firstNewRow = ChipRowOf(added.Index);
    if (firstNewRow > 0) {
        lstChip.SetCurrent(firstNewRow);
    }
    ShowUnconnectedPinCount();
}

AddChipResult FormMain::AddChipFromInput(int16_t Index) {
    // The boxes are read as they are; a fraction is rounded.
    std::u16string name;
    int16_t pinCount = 0;
    int16_t addCount = 1;
    if (Index == 0) {
        const std::optional<int16_t> pins = ReadInt16(txtPinNum(0).Text());
        if (!pins) {
            return {-4, 0};
        }
        name = txtChip(0).Text();
        pinCount = *pins;
    } else {
        const std::optional<int16_t> count = ReadInt16(txtAddNum.Text());
        if (!count) {
            return {kAddCountNotANumber, 0};
        }
        const std::optional<int16_t> pins = ReadInt16(txtPinNum(1).Text());
        if (!pins) {
            return {-4, 0};
        }
        name = txtChip(1).Text();
        pinCount = *pins;
        addCount = *count;
    }

    // A name the pin references and the files cannot carry is refused like an empty one, in the
    // same place among AddChip's checks (after the capacity test).
    const bool fits = addCount <= kTableCapacity - document_.ChipCount();
    if (fits && !name.empty() && !IsStorableChipName(name)) {
        return {-3, 0};
    }

    return AddChip(document_, name, pinCount, addCount, [this] {
        return platform_.MessageBox(
                   u"部品情報を上書きすると、ピンのデータが初期化されます。\r\nよろしいですか？",
                   u"同名の部品があります。", MessageButtons::YesNo,
                   MessageResult::Yes) == MessageResult::Yes;
    });
}

void FormMain::cmdChipDelete_Click() {
    const int32_t row = lstChip.Current();
    if (row <= 0 || row >= lstChip.RowCount()) {
        return;
    }
    const int32_t position = ChipShownByRow(row);
    if (position == 0) {
        return;
    }
    const std::u16string& name = document_.ChipAt(position).Name;
    if (platform_.MessageBox(u"部品 " + name + u" を削除しますか？", u"確認",
                             MessageButtons::YesNo) != MessageResult::Yes) {
        return;
    }
    // Without a current net row nothing refills the net-pin list, so its rows are brought up to
    // date by hand; their ties may be stale already (chips added since), so read what they show
    // while the chip is still there.
    std::vector<PinRowBefore> netPinRows;
    if (lstNet.Current() < 0) {
        for (int32_t pinRow = 0; pinRow < lstNetPin.RowCount(); ++pinRow) {
            netPinRows.push_back({ChipOfNetPinRow(pinRow), PinShownInRow(lstNetPin, pinRow)});
        }
    }
    if (DeleteChip(document_, EntryRef::Position(position), 1) != 1) {
        return;
    }

    lstChip.RemoveItem(row);
    // The chips after the deleted one moved up a place; so do the rows that stand for them.
    for (int32_t later = 1; later < lstChip.RowCount(); ++later) {
        if (lstChip.ItemData(later) > position) {
            lstChip.SetItemData(later, lstChip.ItemData(later) - 1);
        }
    }
    lstChip.SetRowText(0, AllChipsRowText(PinCounts(document_)));
    lstChip.SetCurrent(row < lstChip.RowCount() ? row : row - 1);

    const int32_t netRow = lstNet.Current();
    RefreshNetList();
    lstNet.SetCurrent(netRow < lstNet.RowCount() ? netRow : -1);
    if (lstNet.Current() < 0 && netPinRows.size() == static_cast<size_t>(lstNetPin.RowCount())) {
        // No net row refilled the net-pin list: its rows must not point at moved chips.
        ForgetChipInPinRows(lstNetPin, netPinRows, position);
    }
    ShowUnconnectedPinCount();
}

void FormMain::cmdAddPinToChip_Click() {
    const int32_t position = FindChipByName(document_, txtChip(0).Text());
    if (position == 0) {
        platform_.MessageBox(u"指定の部品は存在しません");
        return;
    }
    Chip& chip = document_.ChipAt(position);
    if (chip.PinCount() >= kMostPinsOnChip) {
        platform_.MessageBox(u"これ以上のピンの追加は出来ません");
        return;
    }
    chip.Pins.push_back({DecimalText(FreePinNumber(chip)), {}});
    RefreshChipList();
}

void FormMain::cmdDelPinFromChip_Click() {
    if (platform_.MessageBox(u"選択したピンを本当に削除しますか？", u"指定ピンの削除",
                             MessageButtons::YesNo, MessageResult::No) != MessageResult::Yes) {
        return;
    }
    // Each row names the pin it shows by position; removing from the last position down keeps
    // the positions of the pins still to go.
    std::vector<RowTie> doomed;
    for (const int32_t row : lstChipPin.SelectedRows()) {
        doomed.push_back(lstChipPin.Tie(row));
    }
    std::sort(doomed.begin(), doomed.end(), [](const RowTie& a, const RowTie& b) {
        return a.chip != b.chip ? a.chip > b.chip : a.pin > b.pin;
    });
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (const RowTie& tie : doomed) {
        if (tie.chip < 1 || tie.chip > document_.ChipCount()) {
            continue;
        }
        std::vector<ChipPin>& pins = document_.ChipAt(tie.chip).Pins;
        if (tie.pin < 1 || tie.pin > static_cast<int32_t>(pins.size())) {
            continue;
        }
        pins.erase(pins.begin() + (tie.pin - 1));
    }
    RefreshChipList();
}

void FormMain::cmdPinRename_Click() {
    const int32_t row = lstChipPin.Current();
    if (row < 0 || row >= lstChipPin.RowCount()) {
        platform_.MessageBox(u"ピン選択が無効です");
        return;
    }
    const RowTie tie = lstChipPin.Tie(row);
    if (tie.chip < 1 || tie.chip > document_.ChipCount()) {
        return;
    }
    Chip& chip = document_.ChipAt(tie.chip);
    if (tie.pin < 1 || tie.pin > chip.PinCount()) {
        return;
    }
    ChipPin& pin = chip.Pins[static_cast<size_t>(tie.pin - 1)];
    // The net-pin row that shows this pin, found while the pin still has its old name. That list
    // is not refilled when pins are removed, so a row's tie alone may point at another pin.
    const int32_t netPinRow = NetPinRowShowing(tie, PinReference(chip, pin));
    pin.Name = txtPinRename.Text();
    lstChipPin.SetRowText(row, ChipPinRowText(chip, pin));

    if (pin.NetName.empty() || netPinRow < 0) {
        return;
    }
    const int32_t netRow = lstNet.Current();
    const bool showsNet = netRow == 0 || (netRow >= 1 && netRow <= document_.NetCount() &&
                                          document_.NetAt(netRow).Name == pin.NetName);
    if (!showsNet) {
        return;
    }
    // The row takes the chip-pin list's cut reference, without its padding.
    lstNetPin.SetRowText(netPinRow, RenamedNetPinRowText(PinReference(chip, pin)));
    lstNetPin.SetTie(netPinRow, tie);
}

int32_t FormMain::NetPinRowShowing(RowTie pin, std::u16string_view reference) const {
    for (int32_t row = 0; row < lstNetPin.RowCount(); ++row) {
        if ((lstNetPin.Tie(row) == pin || lstNetPin.RowText(row) == reference) &&
            PinShownInRow(lstNetPin, row) == pin) {
            return row;
        }
    }
    return -1;
}

int32_t FormMain::ChipRowOf(int32_t position) const {
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        if (lstChip.ItemData(row) == position) {
            return row;
        }
    }
    return -1;
}

void FormMain::ShowUnconnectedPinCount() {
    txtFreePin.SetText(DecimalText(PinCounts(document_).Unconnected()));
}

}  // namespace kavrel
