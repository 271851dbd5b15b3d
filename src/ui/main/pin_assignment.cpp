// The wiring buttons: selected pins to a new net, to the selected net or to NC, and back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_reference.h"
#include "model/name_rules.h"
#include "model/net_operations.h"
#include "model/net_pin_count.h"
#include "model/pin_operations.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

constexpr int16_t kToNewNet = 0;
constexpr int16_t kToSelectedNet = 1;
constexpr int16_t kToNoConnectionNet = 2;

constexpr std::u16string_view kNetTableFull = u"ネットの登録数が限界です。";
constexpr std::u16string_view kBadNetName = u"ネット名が不適切です";

}  // namespace

void FormMain::cmdAddChipToNet_Click(int16_t Index) {
    CommandScope command(*this, u"ピンの配置");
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
        if (const std::optional<PinAddress> pin =
                PinShownInRow(document_, lstChipPin, PinList::ChipPins, row)) {
            ConnectPinAt(document_, target, *pin);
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
    const std::optional<PinAddress> pin =
        PinShownInRow(document_, lstChipPin, PinList::ChipPins, row);
    std::u16string name;
    if (pin) {
        name = PinReference(document_.ChipAt(pin->chip), *PinAt(document_, *pin));
    }
    // A pin name may hold characters a net name cannot keep in the files.
    if (!name.empty() && !IsStorableNetName(name)) {
        platform_.MessageBox(std::u16string(kBadNetName));
        return 0;
    }
    const AddNetResult added = AddNet(document_, name, chkNetSort.Value() != 0, true);
    switch (added.Code) {
        case AddNetCode::Added:
            return added.Position;
        case AddNetCode::TableFull:
            platform_.MessageBox(std::u16string(kNetTableFull));
            return 0;
        case AddNetCode::EmptyName:
            platform_.MessageBox(std::u16string(kBadNetName));
            return 0;
        case AddNetCode::NameTaken:
            return FindNetByName(document_, name);
    }
    return 0;
}

int32_t FormMain::SelectedNetToAssign() {
    const int32_t net = lstNet.Current();
    if (net < 1 || net > document_.NetCount()) {
        return 0;
    }
    const MessageResult answer = platform_.MessageBox(
        QuotedInMessage(document_.NetAt(net).Name) + u" にピンを追加しますか？", u"ピンの配置",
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
    const int32_t appended = AppendNoConnectionNet(document_);
    if (appended == 0) {
        platform_.MessageBox(std::u16string(kNetTableFull));
    }
    return appended;
}

void FormMain::RefreshChipSideAfterAssignment() {
    const int32_t chipRow = lstChip.Current();
    if (chipRow <= 0) {
        RefreshChipSideAt(0);
        return;
    }
    // Only counts changed: rewrite the all-chips row and the current chip's row in place.
    const std::shared_ptr<const PinCounts> shared = CurrentCounts();
    const PinCounts& counts = *shared;
    lstChip.SetRowText(0, AllChipsRowText(counts));
    const int32_t chipPosition = ChipShownByRow(document_, lstChip, chipRow, 1);
    if (chipPosition != 0) {
        lstChip.SetRowText(chipRow, ChipRowText(document_.ChipAt(chipPosition),
                                                counts.ConnectedOnChip(chipPosition)));
    }
    if (ChipSideRowsStay(chipRow)) {
        lstChipPin.ClearSelection();
    } else {
        lstChip_Click();
    }
}

void FormMain::cmdChipDeleteFromNet_Click() {
    CommandScope command(*this, u"ピンの解放");
    if (lstNetPin.RowCount() == 0) {
        return;
    }
    // Every selected row goes, in one removal, whether or not its pin was found.
    const std::vector<int32_t> released = lstNetPin.SelectedRows();
    for (const int32_t row : released) {
        if (const std::optional<PinAddress> pin =
                PinShownInRow(document_, lstNetPin, PinList::NetPins, row)) {
            DisconnectPinAt(document_, *pin);
        }
    }
    lstNetPin.RemoveRows(released);

    RefreshChipSideAt(lstChip.Current());

    const int32_t netRow = lstNet.Current();
    if (netRow < 0) {
        // No net row to rewrite: rebuild the counts and leave the choice of row to the user.
        RefreshNetList();
    } else if (netRow == 0) {
        RefreshNetList();
        lstNet.SetCurrent(0);
    } else {
        // lstNetPin already lacks the released rows; only the two counts change.
        const std::shared_ptr<const PinCounts> shared = CurrentCounts();
        const PinCounts& counts = *shared;
        lstNet.SetRowText(0, AllNetsRowText(counts));
        if (netRow <= document_.NetCount() && netRow < lstNet.RowCount()) {
            lstNet.SetRowText(netRow, NetRow(document_, netRow, counts).text);
        }
    }

    ShowUnconnectedPinCount();
}

}  // namespace kavrel
