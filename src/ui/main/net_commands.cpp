// The net editing frame: adding, renaming, deleting, moving and sorting nets, and the keys of
// the net-name box.
#include <memory>
#include <string>

#include "model/name_rules.h"
#include "model/net_operations.h"
#include "model/net_pin_count.h"
#include "model/serial_names.h"
#include "ui/controls/key_codes.h"
#include "ui/main/form_main.h"
#include "ui/main/row_texts.h"

namespace kavrel {

// Adds the typed name as a net and updates the list in place: the new row is inserted, and the
// summary row is rewritten because its counts changed. Focus goes back to the name box whether or
// not the net was added.
void FormMain::cmdNetAdd_Click() {
    CommandScope command(*this, u"ネットの追加");
    const std::u16string name = txtNetAdd.Text();
    // A name the netlist text cannot carry is refused like the other refusals: silently.
    if (IsStorableNetName(name)) {
        // Any code other than Added leaves the typed text in the box, so it can be corrected.
        const AddNetResult added = AddNet(document_, name, chkNetSort.Value() != 0, false);
        if (added.Code == AddNetCode::Added) {
            const int32_t position = added.Position;
            // The shared pointer is held in a local so that the counts `counts` refers to stay
            // alive while both row texts are built.
            const std::shared_ptr<const PinCounts> shared = CurrentCounts();
            const PinCounts& counts = *shared;
            // Inserting shifts the later rows down, just as AddNet shifted the later nets, so
            // their row texts stay right without being rebuilt.
            lstNet.InsertItem(position, NetRow(document_, position, counts).text);
            lstNet.SetRowText(0, AllNetsRowText(counts));
            lstNet.SetCurrent(position);
            txtNetAdd.SetText(u"");
            // Remembered for the Up key in the name box.
            LastAddedNetName = name;
        }
    }
    txtNetAdd.SetFocus();
}

void FormMain::txtNetAdd_KeyDown(int16_t KeyCode, int16_t Shift) {
    // With Shift, Ctrl or Alt held the keys keep their ordinary effect.
    if (Shift != 0) {
        return;
    }
    switch (KeyCode) {
        case kKeyEnter:
            cmdNetAdd_Click();
            break;
        case kKeyUp:
            RecallLastAddedNet();
            break;
        case kKeyDown:
            RestoreTypedNetName();
            break;
        default:
            break;
    }
}

// Does nothing when the box already shows the recalled name, so a second Up cannot overwrite
// SavedNetInput with that name and lose what was typed.
void FormMain::RecallLastAddedNet() {
    if (txtNetAdd.Text() == LastAddedNetName) {
        return;
    }
    SavedNetInput = txtNetAdd.Text();
    txtNetAdd.SetText(LastAddedNetName);
    txtNetAdd.SetFocus();
}

// Down only undoes an Up. Example: with "VCC" typed and "D1" added last, Up shows D1 and saves
// VCC, and Down shows VCC again.
void FormMain::RestoreTypedNetName() {
    // SavedNetInput is kept, so Up and Down can alternate any number of times.
    if (txtNetAdd.Text() != LastAddedNetName || SavedNetInput.empty()) {
        return;
    }
    txtNetAdd.SetText(SavedNetInput);
    txtNetAdd.SetFocus();
}

// Fills the box with the name that follows the selected net's name, then runs the add command, so
// the new net passes the same checks and list update. The summary row is refused by row < 1.
void FormMain::cmdRenban_Click() {
    CommandScope command(*this, u"連番ネットの追加");
    const int32_t row = lstNet.Current();
    if (row < 1 || row > document_.NetCount()) {
        return;
    }
    txtNetAdd.SetText(NextSerialName(document_.NetAt(row).Name));
    cmdNetAdd_Click();
}

void FormMain::cmdNetRename_Click() {
    CommandScope command(*this, u"ネット名の変更");
    const std::u16string newName = txtNetRename.Text();
    if (!IsStorableNetName(newName)) {
        return;
    }
    // With sorting on, a rename may move the net, so the whole list is rebuilt and the selection
    // follows the net to the position RenameNet reports.
    const RenameNetResult renamed = RenameNet(document_, EntryRef::Position(lstNet.Current()),
                                              newName, chkNetSort.Value() == 1);
    if (renamed.Code == RenameNetCode::Renamed) {
        RefreshNetList();
        lstNet.SetCurrent(renamed.Position);
    }
}

void FormMain::cmdNetDelete_Click() {
    CommandScope command(*this, u"ネットの削除");
    const int32_t row = lstNet.Current();
    // Any result other than Deleted leaves the lists untouched.
    if (DeleteNet(document_, EntryRef::Position(row)) != DeleteNetCode::Deleted) {
        return;
    }
    lstNet.RemoveItem(row);
    lstNet.SetRowText(0, AllNetsRowText(*CurrentCounts()));
    // The same index now shows the next net; after deleting the last net, the row above is chosen.
    // Example: 5 nets make 6 rows, so deleting row 5 leaves 5 rows, and 5 < 5 fails, so row 4 is
    // selected.
    lstNet.SetCurrent(row < lstNet.RowCount() ? row : row - 1);

    // The row index is restored, not the chip: released pins can bring hidden chips back.
    RefreshChipSideAt(lstChip.Current());
    ShowUnconnectedPinCount();
}

void FormMain::cmdNetMove_Click(int16_t Index) {
    CommandScope command(*this, u"ネットの移動");
    // Index 0 moves the net up; any other index moves it down.
    const int32_t step = Index == 0 ? -1 : 1;
    const int32_t row = lstNet.Current();
    if (row < 1 || row > document_.NetCount()) {
        return;
    }
    const int32_t target = row + step;
    // The first net cannot go up and the last cannot go down.
    if (target < 1 || target > document_.NetCount()) {
        return;
    }
    // A hand-made order is no longer sorted.
    chkNetSort.SetValue(0);
    SwapNets(document_, row, target);
    const std::shared_ptr<const PinCounts> shared = CurrentCounts();
    const PinCounts& counts = *shared;
    // This works in both directions. Example: moving net 3 down, removing row 3 lifts the other
    // net's unchanged row to 3, where SwapNets put that net, and the moved net's row is built anew
    // at 4.
    lstNet.RemoveItem(row);
    lstNet.InsertItem(target, NetRow(document_, target, counts).text);
    lstNet.SetCurrent(target);
}

void FormMain::chkNetSort_Click() {
    CommandScope command(*this, u"ネットの並べ替え");
    // Unchecking sorts nothing; only checking the box sorts the nets.
    if (chkNetSort.Value() == 0) {
        return;
    }
    // The net is remembered by name because sorting changes positions. When the summary row was
    // selected, row 0 is selected again after the rebuild.
    const int32_t row = lstNet.Current();
    std::u16string currentNet;
    if (row >= 1 && row <= document_.NetCount()) {
        currentNet = document_.NetAt(row).Name;
    }
    SortNets(document_);
    RefreshNetList();
    if (!currentNet.empty()) {
        lstNet.SetCurrent(FindNetByName(document_, currentNet));
    } else if (row == 0) {
        lstNet.SetCurrent(0);
    }
}

}  // namespace kavrel
