// Undo and redo, the step each command makes, and keeping every list true after it.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/document_edits.h"
#include "model/net_pin_count.h"
#include "model/row_format.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kUndoCaption = u"元に戻す";
constexpr std::u16string_view kRedoCaption = u"やり直し";

// "元に戻す「部品の追加」(&U)", or the bare caption when there is nothing to name.
std::u16string EditCaption(std::u16string_view verb, std::u16string_view step, char16_t key) {
    std::u16string caption(verb);
    if (!step.empty()) {
        caption += u"「";
        caption += step;
        caption += u"」";
    }
    caption += u"(&";
    caption += key;
    caption += u")";
    return caption;
}

void SetRowTextIfChanged(ListBox& list, int32_t row, std::u16string text) {
    if (list.RowText(row) != text) {
        list.SetRowText(row, std::move(text));
    }
}

// Rewrites the text (and carried pin) of a pin list's row, or removes a row whose pin is gone.
void BringPinRowUpToDate(const Document& document, ListBox& list, PinList kind, int32_t row) {
    const std::optional<PinAddress> pin = PinShownInRow(document, list, kind, row);
    if (!pin) {
        list.RemoveItem(row);
        return;
    }
    if (RowPin(list, row) != *pin) {
        list.SetKey(row, PinKey(*pin));
    }
    const Chip& chip = document.ChipAt(pin->chip);
    const ChipPin& shown = chip.Pins[static_cast<size_t>(pin->pin - 1)];
    if (kind == PinList::ChipPins) {
        SetRowTextIfChanged(list, row, ChipPinRowText(chip, shown));
        return;
    }
    // A net-pin row may show the reference cut, as a pin rename leaves it.
    const std::u16string reference = PinReference(chip, shown);
    const std::u16string& text = list.RowText(row);
    if (text != reference && text != RenamedNetPinRowText(reference)) {
        list.SetRowText(row, reference);
    }
}

// The pins whose name or net a step changed.
std::unordered_set<ItemKey> TouchedPins(const ChangeJournal& changes) {
    std::unordered_set<ItemKey> touched;
    for (const Change& change : changes.changes) {
        if (const auto* net = std::get_if<change::PinNet>(&change)) {
            touched.insert(PinKey(net->pin));
        } else if (const auto* name = std::get_if<change::PinName>(&change)) {
            touched.insert(PinKey(name->pin));
        }
    }
    return touched;
}

}  // namespace

FormMain::CommandScope::CommandScope(FormMain& form, std::u16string_view name)
    : form_(form), outermost_(!form.commandOpen_) {
    if (!outermost_) {
        return;
    }
    form_.commandOpen_ = true;
    step_.name = name;
    step_.before = form_.CaptureListsState();
    form_.document_.Journal.Attach(&step_.changes);
}

FormMain::CommandScope::~CommandScope() {
    if (!outermost_) {
        return;
    }
    form_.document_.Journal.Attach(nullptr);
    form_.commandOpen_ = false;
    if (step_.changes.empty()) {
        return;  // refused, cancelled or nothing to change: no step
    }
    form_.BringListsUpToDate(step_.changes);
    step_.after = form_.CaptureListsState();
    form_.history_.Push(std::move(step_));
    form_.UpdateEditMenu();
}

void FormMain::mnEditUndo_Click() {
    if (!history_.CanUndo()) {
        return;
    }
    EditStep& step = history_.StepToUndo();
    ChangeJournal redo;
    document_.Journal.Attach(&redo);
    RevertChanges(document_, step.changes);
    document_.Journal.Attach(nullptr);
    step.changes = std::move(redo);
    history_.Undone();
    ShowDocumentWithState(step.before);
    UpdateEditMenu();
}

void FormMain::mnEditRedo_Click() {
    if (!history_.CanRedo()) {
        return;
    }
    EditStep& step = history_.StepToRedo();
    ChangeJournal undo;
    document_.Journal.Attach(&undo);
    RevertChanges(document_, step.changes);
    document_.Journal.Attach(nullptr);
    step.changes = std::move(undo);
    history_.Redone();
    ShowDocumentWithState(step.after);
    UpdateEditMenu();
}

ListsState FormMain::CaptureListsState() const {
    ListsState state;
    state.selectedChipRows = lstChip.SelectedRows();
    state.chipRow = lstChip.Current();
    state.chipPinRow = lstChipPin.Current();
    state.netPinRow = lstNetPin.Current();
    state.netRow = lstNet.Current();
    return state;
}

void FormMain::ShowDocumentWithState(const ListsState& state) {
    RefreshNetList();
    RefreshChipList();
    {
        // The selection comes back row by row; the pin list is filled once at the end.
        const bool wasBusy = ChipListBusy;
        ChipListBusy = true;
        if (state.chipRow >= 0 && state.chipRow < lstChip.RowCount()) {
            lstChip.SetCurrent(state.chipRow);
        }
        for (int32_t row = 0; row < lstChip.RowCount(); ++row) {
            const bool selected = std::binary_search(state.selectedChipRows.begin(),
                                                     state.selectedChipRows.end(), row);
            lstChip.SetSelected(row, selected);
        }
        ChipListBusy = wasBusy;
    }
    if (lstChip.Current() >= 0) {
        lstChip_Click();
    } else {
        lstChipPin.Clear();
    }
    RestoreCurrentRow(lstChipPin, state.chipPinRow);
    RestoreCurrentRow(lstNet, state.netRow);
    if (lstNet.Current() < 0) {
        lstNetPin.Clear();
    }
    RestoreCurrentRow(lstNetPin, state.netPinRow);
    ShowUnconnectedPinCount();
}

void FormMain::BringListsUpToDate(const ChangeJournal& changes) {
    const PinCounts counts(document_);

    SetRowTextIfChanged(lstChip, 0, AllChipsRowText(counts));
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        const int32_t chip = ChipShownByRow(document_, lstChip, row);
        if (chip == 0) {
            continue;
        }
        if (lstChip.ItemData(row) != chip) {
            lstChip.SetItemData(row, chip);
        }
        SetRowTextIfChanged(lstChip, row,
                            ChipRowText(document_.ChipAt(chip), counts.ConnectedOnChip(chip)));
    }

    if (lstNet.RowCount() > 0) {
        SetRowTextIfChanged(lstNet, 0, AllNetsRowText(counts));
    }
    const int32_t netRows = std::min(lstNet.RowCount() - 1, document_.NetCount());
    for (int32_t row = 1; row <= netRows; ++row) {
        SetRowTextIfChanged(lstNet, row, NetRow(document_, row, counts).text);
    }

    // Rows made before chips or pins moved carry old positions: each is found again by what it
    // shows. Otherwise only the rows of pins the step renamed or rewired can be out of date.
    const bool moved = changes.MovedChipsOrPins();
    const std::unordered_set<ItemKey> touched =
        moved ? std::unordered_set<ItemKey>{} : TouchedPins(changes);
    for (auto [list, kind] :
         {std::pair{&lstChipPin, PinList::ChipPins}, std::pair{&lstNetPin, PinList::NetPins}}) {
        if (!moved && touched.empty()) {
            break;
        }
        for (int32_t row = list->RowCount() - 1; row >= 0; --row) {
            if (moved || touched.contains(list->Key(row))) {
                BringPinRowUpToDate(document_, *list, kind, row);
            }
        }
    }

    ShowUnconnectedPinCount();
}

void FormMain::UpdateEditMenu() {
    const bool canUndo = history_.CanUndo();
    const bool canRedo = history_.CanRedo();
    mnEditUndo.SetCaption(
        EditCaption(kUndoCaption, canUndo ? history_.StepToUndo().name : u"", u'U'));
    mnEditRedo.SetCaption(
        EditCaption(kRedoCaption, canRedo ? history_.StepToRedo().name : u"", u'R'));
    mnEditUndo.SetEnabled(canUndo);
    mnEditRedo.SetEnabled(canRedo);
}

void FormMain::StartHistory() {
    history_.Clear();
    UpdateEditMenu();
}

}  // namespace kavrel
