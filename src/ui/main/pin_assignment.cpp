// The wiring buttons: selected pins to a new net, to the selected net or to NC, and back.
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_reference.h"
#include "model/name_rules.h"
#include "model/net_operations.h"
#include "model/net_pin_count.h"
#include "model/pin_operations.h"
#include "ui/main/form_main.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

constexpr int16_t kToNewNet = 0;
constexpr int16_t kToSelectedNet = 1;
constexpr int16_t kToNoConnectionNet = 2;

constexpr std::u16string_view kNetTableFull = u"ネットの登録数が限界です。";
constexpr std::u16string_view kBadNetName = u"ネット名が不適切です";

// Whether a pin row shows `reference`: a chip-pin row in its 16-character column, a net-pin row
// whole, or cut and trimmed where a pin rename rewrote it.
bool RowShowsReference(std::u16string_view rowText, std::u16string_view reference,
                       bool chipPinRow) {
    if (chipPinRow) {
        const std::u16string column = PinReferenceColumn(reference);
        return rowText.substr(0, column.size()) == column;
    }
    return rowText == reference || rowText == RenamedNetPinRowText(reference);
}

}  // namespace

std::optional<RowTie> FormMain::PinShownInRow(const ListBox& list, int32_t row) const {
    const std::u16string_view rowText = list.RowText(row);
    const bool chipPinRow = &list == &lstChipPin;
    const RowTie tie = list.Tie(row);
    if (tie.chip >= 1 && tie.chip <= document_.ChipCount()) {
        const Chip& chip = document_.ChipAt(tie.chip);
        if (tie.pin >= 1 && tie.pin <= chip.PinCount() &&
            RowShowsReference(rowText,
                              PinReference(chip, chip.Pins[static_cast<size_t>(tie.pin - 1)]),
                              chipPinRow)) {
            return tie;
        }
    }
    // The row outlived a change that moved the chips (its list was not refilled since): find the
    // pin by the names the row shows. The chip name ends at the first "-"; in lstChipPin the pin
    // name ends at the blank before the net column.
    const size_t dash = rowText.find(u'-');
    if (dash == std::u16string_view::npos) {
        return std::nullopt;
    }
    const int32_t chipPosition = FindChipByName(document_, rowText.substr(0, dash));
    if (chipPosition == 0) {
        return std::nullopt;
    }
    std::u16string_view pinName = rowText.substr(dash + 1);
    if (chipPinRow) {
        pinName = pinName.substr(0, pinName.find(u' '));
    }
    const std::vector<ChipPin>& pins = document_.ChipAt(chipPosition).Pins;
    for (size_t i = 0; i < pins.size(); ++i) {
        if (pins[i].Name == pinName) {
            return RowTie{chipPosition, static_cast<int32_t>(i + 1)};
        }
    }
    return std::nullopt;
}

void FormMain::cmdAddChipToNet_Click(int16_t Index) {
    // The lowest selected row fixes the target; every selected row is then put on it.
    int32_t target = 0;
    for (int32_t row = lstChipPin.RowCount() - 1; row >= 0; --row) {
        if (!lstChipPin.IsSelected(row)) {
            continue;
        }
        if (target == 0) {
            target = AssignmentTarget(Index, row);
            if (target == 0) {
                return;  // refused before anything was connected: nothing to refresh
            }
        }
        if (const std::optional<RowTie> pin = PinShownInRow(lstChipPin, row)) {
            ConnectPinAt(document_, target, pin->chip, pin->pin);
        }
    }

    RefreshChipSideAfterAssignment();

    const int32_t netRow = lstNet.Current();
    RefreshNetList();
    RestoreCurrentRow(lstNet, netRow);

    ShowUnconnectedPinCount();
}

int32_t FormMain::AssignmentTarget(int16_t Index, int32_t lowestSelectedRow) {
    switch (Index) {
        case kToNewNet:
            return NetNamedAfterPin(lowestSelectedRow);
        case kToSelectedNet:
            return SelectedNetToAssign();
        case kToNoConnectionNet:
            return NoConnectionNet();
        default:
            return 0;
    }
}

int32_t FormMain::NetNamedAfterPin(int32_t row) {
    // The pin's whole reference names the net, also when the row shows it cut.
    const std::optional<RowTie> pin = PinShownInRow(lstChipPin, row);
    std::u16string name;
    if (pin) {
        const Chip& chip = document_.ChipAt(pin->chip);
        name = PinReference(chip, chip.Pins[static_cast<size_t>(pin->pin - 1)]);
    }
    // A pin name may hold characters a net name cannot keep in the files.
    if (!name.empty() && !IsStorableNetName(name)) {
        platform_.MessageBox(std::u16string(kBadNetName));
        return 0;
    }
    const int16_t added = AddNet(document_, name, chkNetSort.Value() != 0, true);
    if (added > 0) {
        return added;
    }
    switch (added) {
        case -2:
            platform_.MessageBox(std::u16string(kNetTableFull));
            return 0;
        case -3:
            platform_.MessageBox(std::u16string(kBadNetName));
            return 0;
        case -4:
            return FindNetByName(document_, name);
        default:
            return 0;
    }
}

int32_t FormMain::SelectedNetToAssign() {
    const int32_t net = lstNet.Current();
    if (net < 1 || net > document_.NetCount()) {
        return 0;
    }
    const MessageResult answer =
        platform_.MessageBox(document_.NetAt(net).Name + u" にピンを追加しますか？", u"ピンの配置",
                             MessageButtons::OKCancel);
    return answer == MessageResult::OK ? net : 0;
}

int32_t FormMain::NoConnectionNet() {
    if (const int32_t existing = FindNetByName(document_, kNoConnectionNet); existing != 0) {
        return existing;
    }
    const MessageResult answer = platform_.MessageBox(u"ネット \"NC\" がありません。登録しますか？",
                                                      u"\"NC\" への登録", MessageButtons::YesNo);
    if (answer != MessageResult::Yes) {
        return 0;
    }
    if (document_.NetCount() >= kTableCapacity) {
        platform_.MessageBox(std::u16string(kNetTableFull));
        return 0;
    }
    // Appended last whatever the sort box says, so NC stays at the end of the list.
    document_.Nets.push_back(Net{std::u16string(kNoConnectionNet), false});
    return document_.NetCount();
}

void FormMain::RefreshChipSideAfterAssignment() {
    const int32_t chipRow = lstChip.Current();
    if (chipRow <= 0) {
        RefreshChipList();
        lstChip.SetCurrent(0);
        return;
    }
    // Only counts changed: rewrite the all-chips row and the current chip's row in place.
    const PinCounts counts(document_);
    lstChip.SetRowText(0, AllChipsRowText(counts));
    const int32_t chipPosition = ChipShownByRow(chipRow, 1);
    if (chipPosition != 0) {
        lstChip.SetRowText(chipRow, ChipRowText(document_.ChipAt(chipPosition),
                                                counts.ConnectedOnChip(chipPosition)));
    }
    lstChip_Click();
}

void FormMain::RestoreCurrentRow(ListBox& list, int32_t row) {
    // The row index comes back, not the item it showed; an index the list no longer has leaves
    // no row current.
    list.SetCurrent(row >= 0 && row < list.RowCount() ? row : -1);
}

void FormMain::cmdChipDeleteFromNet_Click() {
    if (lstNetPin.RowCount() == 0) {
        return;
    }
    // A removed row pulls the next one up into its index, so the index only moves past rows
    // that stay.
    for (int32_t row = 0; row < lstNetPin.RowCount();) {
        if (!lstNetPin.IsSelected(row)) {
            ++row;
            continue;
        }
        if (const std::optional<RowTie> pin = PinShownInRow(lstNetPin, row)) {
            DisconnectPinAt(document_, pin->chip, pin->pin);
        }
        lstNetPin.RemoveItem(row);
    }

    const int32_t chipRow = lstChip.Current();
    RefreshChipList();
    RestoreCurrentRow(lstChip, chipRow);

    const int32_t netRow = lstNet.Current();
    if (netRow < 0) {
        // No net row to rewrite: rebuild the counts and leave the choice of row to the user.
        RefreshNetList();
    } else if (netRow == 0) {
        RefreshNetList();
        lstNet.SetCurrent(0);
    } else {
        // lstNetPin already lacks the released rows; only the two counts change.
        const PinCounts counts(document_);
        lstNet.SetRowText(0, AllNetsRowText(counts));
        if (netRow <= document_.NetCount() && netRow < lstNet.RowCount()) {
            lstNet.SetRowText(netRow, NetRow(document_, netRow, counts).text);
        }
    }

    ShowUnconnectedPinCount();
}

}  // namespace kavrel
