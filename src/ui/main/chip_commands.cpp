// The chip editing frame: adding chips and series, deleting chips, adding, removing and renaming
// pins.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/chip_operations.h"
#include "model/document_operations.h"
#include "model/name_rules.h"
#include "model/net_pin_count.h"
#include "model/numeric_text.h"
#include "model/pin_operations.h"
#include "model/text_columns.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

std::u16string ChipAddMessage(AddChipCode code) {
    switch (code) {
        case AddChipCode::Failed:
            return u"エラーが発生しました";
        case AddChipCode::TableFull:
            return u"これ以上の部品の追加は出来ません";
        case AddChipCode::BadName:
        case AddChipCode::NoSeriesNumber:
            return u"部品名の指定が不適切です";
        case AddChipCode::BadPinCount:
            return u"ピン数の指定が不適切です";
        case AddChipCode::BadAddCount:
            return u"部品数の指定が不適切です";
        default:
            return {};
    }
}

}  // namespace

void FormMain::cmdChipAdd_Click(int16_t Index) {
    // Keep the chip list's selection in the chips themselves: the insertion moves them.
    ClearChipSelections(document_);
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        if (const int32_t position = ChipShownByRow(document_, lstChip, row); position > 0) {
            SetChipSelected(document_, position, lstChip.IsSelected(row));
        }
    }
    CommandScope command(*this, u"部品の追加");

    const std::optional<AddChipResult> added = AddChipFromInput(Index);
    if (!added) {
        platform_.MessageBox(u"追加数の指定が不適切です");
        return;
    }
    if (!added->Changed()) {
        const std::u16string message = ChipAddMessage(added->Code);
        if (!message.empty()) {
            platform_.MessageBox(message);
        }
        return;
    }

    // The chip list is rebuilt, its current chip's row made current again, the selection put back
    // row by row, and the first new chip's row made current. Each of those clicks would refill the
    // pin list; only the last one's rows show, so the others are left out, with what they do to
    // the selection: while the all-chips row is current a click unselects every chip row.
    const int32_t kept = RebuildChipRows();
    // A new chip has unconnected pins, so it always has a row.
    const int32_t firstNewRow = ChipRowOf(lstChip, added->Index);
    if (firstNewRow <= 0) {
        lstChip.SetCurrent(kept);
        RestoreChipSelection();
        ShowUnconnectedPinCount();
        return;
    }
    if (kept != 0) {
        const bool wasBusy = ChipListBusy;
        ChipListBusy = true;
        lstChip.SetSelected(kept, true);
        RestoreChipSelection();
        ChipListBusy = wasBusy;
    }
    lstChip.SetCurrent(firstNewRow);
    ShowUnconnectedPinCount();
}

void FormMain::RestoreChipSelection() {
    // The rows were just rebuilt: each row's item data is its chip.
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        lstChip.SetSelected(row, document_.ChipAt(lstChip.ItemData(row)).Selected);
    }
}

std::optional<AddChipResult> FormMain::AddChipFromInput(int16_t Index) {
    // The boxes are read as they are; a fraction is rounded.
    std::u16string name;
    int16_t pinCount = 0;
    int16_t addCount = 1;
    if (Index == 0) {
        const std::optional<int16_t> pins = ReadInt16(txtPinNum(0).Text());
        if (!pins) {
            return AddChipResult{AddChipCode::BadPinCount, 0};
        }
        name = txtChip(0).Text();
        pinCount = *pins;
    } else {
        const std::optional<int16_t> count = ReadInt16(txtAddNum.Text());
        if (!count) {
            return std::nullopt;
        }
        const std::optional<int16_t> pins = ReadInt16(txtPinNum(1).Text());
        if (!pins) {
            return AddChipResult{AddChipCode::BadPinCount, 0};
        }
        name = txtChip(1).Text();
        pinCount = *pins;
        addCount = *count;
    }

    // A name the pin references and the files cannot carry is refused like an empty one, in the
    // same place among AddChip's checks (after the capacity test).
    const bool fits = addCount <= kTableCapacity - document_.ChipCount();
    if (fits && !name.empty() && !IsStorableChipName(name)) {
        return AddChipResult{AddChipCode::BadName, 0};
    }

    return AddChip(document_, name, pinCount, addCount, [this] {
        return platform_.MessageBox(
                   u"部品情報を上書きすると、ピンのデータが初期化されます。\r\nよろしいですか？",
                   u"同名の部品があります。", MessageButtons::YesNo,
                   MessageResult::Yes) == MessageResult::Yes;
    });
}

void FormMain::cmdChipDelete_Click() {
    CommandScope command(*this, u"部品の削除");
    const int32_t row = lstChip.Current();
    if (row <= 0 || row >= lstChip.RowCount()) {
        return;
    }
    const int32_t position = ChipShownByRow(document_, lstChip, row);
    if (position == 0) {
        return;
    }
    const std::u16string& name = document_.ChipAt(position).Name;
    if (platform_.MessageBox(u"部品 " + QuotedInMessage(name) + u" を削除しますか？", u"確認",
                             MessageButtons::YesNo) != MessageResult::Yes) {
        return;
    }
    if (DeleteChip(document_, EntryRef::Position(position), 1).Code != DeleteChipCode::Deleted) {
        return;
    }

    lstChip.RemoveItem(row);
    // The chips after the deleted one moved up a place; so do the rows that stand for them.
    for (int32_t later = 1; later < lstChip.RowCount(); ++later) {
        if (lstChip.ItemData(later) > position) {
            lstChip.SetItemData(later, lstChip.ItemData(later) - 1);
        }
    }
    lstChip.SetRowText(0, AllChipsRowText(*CurrentCounts()));
    // No other chip's row changes: the chip list is as a rebuild would show it.
    rebuilt_.chips = RebuildMark();
    lstChip.SetCurrent(row < lstChip.RowCount() ? row : row - 1);

    // The net-pin rows follow the removal first, so that refilling them finds them as it would
    // build them and keeps them.
    FollowPinMoves(lstNetPin, PinList::NetPins, rebuilt_.netPins);
    rebuilt_.netPins = RebuildMark();
    const int32_t netRow = lstNet.Current();
    RefreshNetList();
    lstNet.SetCurrent(netRow < lstNet.RowCount() ? netRow : -1);
    ShowUnconnectedPinCount();
}

void FormMain::cmdAddPinToChip_Click() {
    CommandScope command(*this, u"ピンの追加");
    const int32_t position = FindChipByName(document_, txtChip(0).Text());
    if (position == 0) {
        platform_.MessageBox(u"指定の部品は存在しません");
        return;
    }
    if (AddPin(document_, position) == AddPinCode::ChipFull) {
        platform_.MessageBox(u"これ以上のピンの追加は出来ません");
        return;
    }
    const int32_t chipRow = lstChip.Current();
    if (!ChipSideRowsStay(chipRow)) {
        RefreshChipList();
        return;
    }
    // The rebuild would give back the same rows with the new pin's row among them (the chip's
    // count is brought up to date at the end of the command).
    lstChipPin.ClearSelection();
    if (chipRow == 0 || lstChip.ItemData(chipRow) == position) {
        const int32_t pin = document_.ChipAt(position).PinCount();
        // Rows run in chip and pin order: the new last pin of its chip goes before the first row
        // of a later chip.
        const std::vector<ListRow>& rows = lstChipPin.Rows();
        const auto later =
            std::upper_bound(rows.begin(), rows.end(), PinKey({position, pin}),
                             [](ItemKey key, const ListRow& row) { return key < row.key; });
        ListRow added = ChipPinRow(document_, position, pin);
        lstChipPin.InsertItem(static_cast<int32_t>(later - rows.begin()), std::move(added.text), 0,
                              added.key);
    }
    rebuilt_.chipPins = RebuildMark();
}

void FormMain::cmdDelPinFromChip_Click() {
    CommandScope command(*this, u"ピンの削除");
    if (platform_.MessageBox(u"選択したピンを本当に削除しますか？", u"指定ピンの削除",
                             MessageButtons::YesNo, MessageResult::No) != MessageResult::Yes) {
        return;
    }
    // Each row names the pin it shows by position; removing from the last position down keeps
    // the positions of the pins still to go.
    std::vector<PinAddress> doomed;
    for (const int32_t row : lstChipPin.SelectedRows()) {
        doomed.push_back(RowPin(lstChipPin, row));
    }
    RemovePins(document_, std::move(doomed));
    if (ChipSideRowsStay(lstChip.Current())) {
        // The rebuild would give back the same rows but those of the removed pins, which leave at
        // the end of the command with the others following their moves.
        lstChipPin.ClearSelection();
    } else {
        RefreshChipList();
    }
}

void FormMain::cmdPinRename_Click() {
    CommandScope command(*this, u"ピン名の変更");
    const int32_t row = lstChipPin.Current();
    if (row < 0 || row >= lstChipPin.RowCount()) {
        platform_.MessageBox(u"ピン選択が無効です");
        return;
    }
    const PinAddress address = RowPin(lstChipPin, row);
    if (PinAt(document_, address) == nullptr) {
        return;
    }
    if (!IsWithinNameLength(txtPinRename.Text())) {
        platform_.MessageBox(u"ピン名は" + DecimalText(static_cast<int64_t>(kMaxNameLength)) +
                             u"文字までです。");
        return;
    }
    const Chip& chip = document_.ChipAt(address.chip);
    const ChipPin& pin = *PinAt(document_, address);
    // The net-pin row that shows this pin, found while the pin still has its old name. That list
    // is not refilled when pins are removed, so a row's pin alone may be another pin.
    const int32_t netPinRow =
        NetPinRowShowing(document_, lstNetPin, address, PinReference(chip, pin));
    RenamePin(document_, address, txtPinRename.Text());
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
    lstNetPin.SetKey(netPinRow, PinKey(address));
}

void FormMain::ShowUnconnectedPinCount() {
    txtFreePin.SetText(DecimalText(CurrentCounts()->Unconnected()));
}

}  // namespace kavrel
