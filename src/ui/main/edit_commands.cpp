// Undo and redo, the step each command makes, and keeping every list true after it.
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "model/document_edits.h"
#include "model/entry_reference.h"
#include "model/net_pin_count.h"
#include "model/pin_operations.h"
#include "model/position_moves.h"
#include "model/text_columns.h"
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

// What a step touched: the pins it renamed or rewired, the chips whose counts changed, the net
// names that gained or lost pins, whether the net table changed, and the first chip from which
// positions moved.
struct StepExtent {
    // Past these many, every row is looked at.
    static constexpr size_t kManyPins = 4096;
    static constexpr size_t kManyChips = 1024;
    TouchedKeys<ItemKey> pins{kManyPins};         // renamed or rewired: chip-pin rows show both
    TouchedKeys<ItemKey> renamedPins{kManyPins};  // net-pin rows show only the name
    TouchedKeys<int32_t> chips{kManyChips};
    // Views into the journal and the document, which stay put while the lists are brought up to
    // date. Past kManyNets names every net row is rewritten, so no more are gathered.
    std::unordered_set<std::u16string_view> netNames;
    bool manyNets = false;

    void TouchNet(std::u16string_view name) {
        if (!manyNets) {
            netNames.insert(name);
            manyNets = netNames.size() > kManyNets;
        }
    }
    static constexpr size_t kManyNets = 64;
    bool netTableChanged = false;
    bool pinsRenamedOrRewired = false;
    int32_t firstMovedChip = std::numeric_limits<int32_t>::max();

    bool Moved() const { return firstMovedChip != std::numeric_limits<int32_t>::max(); }
};

// Chip insertions (count > 0) and removals (count < 0), each with its place in the journal.
struct ChipMoveAt {
    size_t change;
    int32_t position;
    int32_t count;
};

// The position at the end of the step of the chip that stood at `chip` after change `change`; 0
// when a later change removed it.
int32_t ChipAtEnd(int32_t chip, size_t change, const std::vector<ChipMoveAt>& moves) {
    for (const ChipMoveAt& move : moves) {
        if (move.change <= change || chip < move.position) {
            continue;
        }
        if (move.count < 0 && chip < move.position - move.count) {
            return 0;
        }
        chip += move.count;
    }
    return chip;
}

// The pins are gathered only for the pin lists that will be looked at: `chipPinRows` (renamed or
// rewired pins) and `netPinRows` (renamed pins).
StepExtent ExtentOf(const Document& document, const ChangeJournal& changes, bool chipPinRows,
                    bool netPinRows) {
    StepExtent extent;
    std::vector<ChipMoveAt> chipMoves;
    for (size_t i = 0; i < changes.changes.size(); ++i) {
        if (const auto* inserted = std::get_if<change::ChipsInserted>(&changes.changes[i])) {
            chipMoves.push_back({i, inserted->position, inserted->count});
        } else if (const auto* removed = std::get_if<change::ChipsRemoved>(&changes.changes[i])) {
            chipMoves.push_back(
                {i, removed->position, -static_cast<int32_t>(removed->chips.size())});
        }
    }
    // The chip at the end of the step that change `i` touched at `chip`: its row's counts change,
    // and its pins' nets (a superset of the nets that gained pins) are the touched nets.
    const auto touchChip = [&](int32_t chip, size_t i, bool pinNets) {
        const int32_t atEnd = ChipAtEnd(chip, i, chipMoves);
        if (atEnd < 1 || atEnd > document.ChipCount()) {
            return;
        }
        extent.chips.Insert(atEnd);
        if (pinNets) {
            for (const ChipPin& pin : document.ChipAt(atEnd).Pins) {
                extent.TouchNet(pin.NetName);
            }
        }
    };
    const auto movedFrom = [&extent](int32_t chip) {
        extent.firstMovedChip = std::min(extent.firstMovedChip, chip);
    };
    for (size_t i = 0; i < changes.changes.size(); ++i) {
        std::visit(
            [&](const auto& c) {
                using Kind = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Kind, change::PinNet>) {
                    extent.pinsRenamedOrRewired = true;
                    if (chipPinRows) {
                        extent.pins.Insert(PinKey(c.pin));
                    }
                    extent.chips.Insert(c.pin.chip);
                    extent.TouchNet(c.before);
                    if (const ChipPin* pin = PinAt(document, c.pin)) {
                        extent.TouchNet(pin->NetName);
                    }
                } else if constexpr (std::is_same_v<Kind, change::PinName>) {
                    extent.pinsRenamedOrRewired = true;
                    if (chipPinRows) {
                        extent.pins.Insert(PinKey(c.pin));
                    }
                    if (netPinRows) {
                        extent.renamedPins.Insert(PinKey(c.pin));
                    }
                } else if constexpr (std::is_same_v<Kind, change::PinInserted>) {
                    movedFrom(c.pin.chip);
                    touchChip(c.pin.chip, i, true);
                } else if constexpr (std::is_same_v<Kind, change::PinRemoved>) {
                    movedFrom(c.pin.chip);
                    touchChip(c.pin.chip, i, false);
                    extent.TouchNet(c.netName);
                } else if constexpr (std::is_same_v<Kind, change::ChipsInserted>) {
                    movedFrom(c.position);
                    for (int32_t chip = c.position; chip < c.position + c.count; ++chip) {
                        touchChip(chip, i, true);
                    }
                } else if constexpr (std::is_same_v<Kind, change::ChipsRemoved>) {
                    movedFrom(c.position);
                    for (const Chip& chip : c.chips) {
                        for (const ChipPin& pin : chip.Pins) {
                            extent.TouchNet(pin.NetName);
                        }
                    }
                } else if constexpr (std::is_same_v<Kind, change::NetInserted> ||
                                     std::is_same_v<Kind, change::NetRemoved> ||
                                     std::is_same_v<Kind, change::NetReplaced> ||
                                     std::is_same_v<Kind, change::NetsReordered>) {
                    extent.netTableChanged = true;
                }
            },
            changes.changes[i]);
    }
    return extent;
}

// One pin row as it must now read: removed (its pin is gone), or its text (empty: as it is) and
// carried pin.
struct PinRowUpdate {
    int32_t row = 0;
    bool remove = false;
    std::optional<std::u16string> text;
    ItemKey key = 0;
};

std::optional<PinRowUpdate> PinRowAsItMustRead(const Document& document, const ListBox& list,
                                               PinList kind, int32_t row,
                                               const ChipNameIndex* chips) {
    const std::optional<PinAddress> pin = PinShownInRow(document, list, kind, row, chips);
    if (!pin) {
        return PinRowUpdate{row, true, {}, 0};
    }
    const Chip& chip = document.ChipAt(pin->chip);
    const ChipPin& shown = chip.Pins[static_cast<size_t>(pin->pin - 1)];
    const std::u16string& text = list.RowText(row);
    const ItemKey key = PinKey(*pin);
    std::u16string newText;
    if (kind == PinList::ChipPins) {
        // Most rows a step looks at read right already: checked without building their text.
        if (ChipPinRowReads(text, chip, shown)) {
            return key == list.Key(row)
                       ? std::nullopt
                       : std::optional(PinRowUpdate{row, false, std::nullopt, key});
        }
        newText = ChipPinRowText(chip, shown);
    } else {
        // A net-pin row may show the reference cut, as a pin rename leaves it.
        newText = PinReference(chip, shown);
        if (text == RenamedNetPinRowText(newText)) {
            newText = text;
        }
    }
    if (newText == text && key == list.Key(row)) {
        return std::nullopt;
    }
    return PinRowUpdate{row, false, std::move(newText), key};
}

// Applies the updates (ascending rows) in one rewrite and one removal.
void ApplyPinRowUpdates(ListBox& list, std::vector<PinRowUpdate>& updates) {
    std::vector<PinRowUpdate*> rewrites;
    std::vector<int32_t> removals;
    for (PinRowUpdate& update : updates) {
        if (update.remove) {
            removals.push_back(update.row);
        } else {
            rewrites.push_back(&update);
        }
    }
    if (!rewrites.empty()) {
        size_t next = 0;
        list.RewriteRows(rewrites.front()->row, rewrites.back()->row,
                         [&](int32_t row, ListRow& content) {
                             if (next < rewrites.size() && rewrites[next]->row == row) {
                                 if (rewrites[next]->text) {
                                     content.text = std::move(*rewrites[next]->text);
                                 }
                                 content.key = rewrites[next]->key;
                                 ++next;
                             }
                         });
    }
    list.RemoveRows(std::move(removals));
}

// The moves of the changes since a list was rebuilt at `mark` (0: before the command; else the
// journal's length then, plus one), from which the list's positions are as it was built.
PositionMoves MovesSinceRebuild(const ChangeJournal& changes, size_t mark) {
    return PositionMoves(changes, mark == 0 ? 0 : mark - 1);
}

// Whether the changes insert, remove or select chips, or insert or remove pins: then the chip
// list's rows themselves may differ from what they were.
bool MovesChipsOrPins(const ChangeJournal& changes) {
    return std::any_of(changes.changes.begin(), changes.changes.end(), [](const Change& change) {
        return std::holds_alternative<change::PinInserted>(change) ||
               std::holds_alternative<change::PinRemoved>(change) ||
               std::holds_alternative<change::ChipsInserted>(change) ||
               std::holds_alternative<change::ChipsRemoved>(change) ||
               std::holds_alternative<change::ChipSelected>(change);
    });
}

}  // namespace

FormMain::CommandScope::CommandScope(FormMain& form, std::u16string_view name)
    : form_(form), outermost_(!form.commandOpen_) {
    if (!outermost_) {
        return;
    }
    form_.commandOpen_ = true;
    form_.openJournal_ = &step_.changes;
    form_.rebuilt_ = {};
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
        form_.openJournal_ = nullptr;
        return;  // refused, cancelled or nothing to change: no step
    }
    form_.BringListsUpToDate(step_.changes);
    form_.openJournal_ = nullptr;
    step_.after = form_.CaptureListsState();
    form_.history_.Push(std::move(step_));
    form_.UpdateEditMenu();
}

void FormMain::mnEditUndo_Click() {
    if (!history_.CanUndo()) {
        return;
    }
    EditStep& step = history_.StepToUndo();
    ReplayStep(step);
    history_.Undone();
    ShowDocumentWithState(step.before, step.changes);
    UpdateEditMenu();
}

void FormMain::mnEditRedo_Click() {
    if (!history_.CanRedo()) {
        return;
    }
    EditStep& step = history_.StepToRedo();
    ReplayStep(step);
    history_.Redone();
    ShowDocumentWithState(step.after, step.changes);
    UpdateEditMenu();
}

void FormMain::ReplayStep(EditStep& step) {
    // Reverting records what the revert did: the changes that take it back again.
    ChangeJournal reverse;
    document_.Journal.Attach(&reverse);
    RevertChanges(document_, step.changes);
    document_.Journal.Attach(nullptr);
    step.changes = std::move(reverse);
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

void FormMain::ShowDocumentWithState(const ListsState& state, const ChangeJournal& changes) {
    // When the chip side stands where the state has it and, in 全表示, a rebuild would give back
    // the rows it holds, they are brought up to date as after a command (on the largest board the
    // all-chips row lists 100 000 pins) and only the net side is rebuilt.
    const bool keepChipSide = state.selectedChipRows == std::vector<int32_t>{state.chipRow} &&
                              ChipSideRowsStay(state.chipRow) && !MovesChipsOrPins(changes);
    if (keepChipSide) {
        openJournal_ = &changes;
        rebuilt_ = {};
    }
    RefreshNetList();
    if (keepChipSide) {
        BringListsUpToDate(changes);
        openJournal_ = nullptr;
        lstChipPin.ClearSelection();
    } else {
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
    // Only what the step can have made untrue is looked at: the rows of the pins, chips and nets
    // it touched, every net row when the net table changed. Rows whose chip or pin moved follow
    // the moves the journal records. The counts are kept up to date as the document changes.
    const std::shared_ptr<const PinCounts> counts = CurrentCounts();
    const size_t now = changes.changes.size() + 1;
    const StepExtent extent =
        ExtentOf(document_, changes, rebuilt_.chipPins != now, rebuilt_.netPins != now);
    const bool moved = extent.Moved();
    // A step that both moves pins and renames or rewires them (none of the commands does) has its
    // rows found again by what they show, from the first moved chip on.
    const bool findAgain = moved && extent.pinsRenamedOrRewired;
    if (rebuilt_.chips != now) {
        BringChipRowsUpToDate(*counts, extent.chips, findAgain,
                              MovesSinceRebuild(changes, rebuilt_.chips));
    }
    if (rebuilt_.nets != now) {
        BringNetRowsUpToDate(*counts, extent.netNames,
                             extent.netTableChanged || findAgain || extent.manyNets);
    }

    std::optional<ChipNameIndex> chipNames;
    if (findAgain) {
        chipNames.emplace(document_);
    }
    // A chip-pin row shows its pin's name and net; a net-pin row only the name (which pins the
    // net-pin list holds is the refill's business).
    for (auto [list, kind, mark, touched] :
         {std::tuple{&lstChipPin, PinList::ChipPins, rebuilt_.chipPins, &extent.pins},
          std::tuple{&lstNetPin, PinList::NetPins, rebuilt_.netPins, &extent.renamedPins}}) {
        if ((!moved && touched->Empty()) || mark == now) {
            continue;
        }
        if (moved && !findAgain) {
            FollowPinMoves(*list, kind, mark);
            continue;
        }
        std::vector<PinRowUpdate> updates;
        for (int32_t row = 0; row < list->RowCount(); ++row) {
            const ItemKey key = list->Key(row);
            if ((findAgain && PinOfKey(key).chip >= extent.firstMovedChip) ||
                touched->Contains(key) || (findAgain && key == 0)) {
                if (std::optional<PinRowUpdate> update = PinRowAsItMustRead(
                        document_, *list, kind, row, chipNames ? &*chipNames : nullptr)) {
                    updates.push_back(std::move(*update));
                }
            }
        }
        ApplyPinRowUpdates(*list, updates);
    }

    ShowUnconnectedPinCount();
}

void FormMain::FollowPinMoves(ListBox& list, PinList kind, size_t mark) {
    if (openJournal_ == nullptr) {
        return;
    }
    // Only positions changed: each row's pin is where the moves took it, or gone.
    const PositionMoves moves = MovesSinceRebuild(*openJournal_, mark);
    if (moves.empty()) {
        return;
    }
    std::vector<PinRowUpdate> updates;
    const std::vector<ListRow>& rows = list.Rows();
    for (int32_t row = 0; row < list.RowCount(); ++row) {
        const ItemKey key = rows[static_cast<size_t>(row)].key;
        const PinAddress before = PinOfKey(key);
        const std::optional<PinAddress> after = moves.PinAfter(before);
        if (!after) {
            updates.push_back(PinRowUpdate{row, true, {}, 0});
        } else if (*after == before) {
            continue;  // not moved: the row shows its pin where it was
        } else if (PinAt(document_, *after) == nullptr) {
            // Not a pin the list showed (never expected): found by its text.
            if (std::optional<PinRowUpdate> update =
                    PinRowAsItMustRead(document_, list, kind, row, nullptr)) {
                updates.push_back(std::move(*update));
            }
        } else if (const ItemKey afterKey = PinKey(*after); afterKey != key) {
            updates.push_back(PinRowUpdate{row, false, std::nullopt, afterKey});
        }
    }
    ApplyPinRowUpdates(list, updates);
}

void FormMain::BringChipRowsUpToDate(const PinCounts& counts,
                                     const TouchedKeys<int32_t>& touchedChips, bool findAgain,
                                     const PositionMoves& moves) {
    SetRowTextIfChanged(lstChip, 0, AllChipsRowText(counts));
    for (int32_t row = 1; row < lstChip.RowCount(); ++row) {
        const int32_t data = lstChip.ItemData(row);
        const int32_t after = moves.empty() ? data : moves.ChipAfter(data);
        if (!findAgain && after == data && !touchedChips.Contains(data)) {
            continue;
        }
        // The row's chip where the moves took it, checked against the name it shows; else found
        // by that name.
        int32_t chip = after;
        if (findAgain || chip < 1 || chip > document_.ChipCount() ||
            !ChipRowShowsName(lstChip.RowText(row), document_.ChipAt(chip).Name)) {
            chip = ChipShownByRow(document_, lstChip, row);
        }
        if (chip == 0) {
            continue;
        }
        if (data != chip) {
            lstChip.SetItemData(row, chip);
        }
        if (findAgain || touchedChips.Contains(chip)) {
            SetRowTextIfChanged(lstChip, row,
                                ChipRowText(document_.ChipAt(chip), counts.ConnectedOnChip(chip)));
        }
    }
}

void FormMain::BringNetRowsUpToDate(const PinCounts& counts,
                                    const std::unordered_set<std::u16string_view>& touchedNets,
                                    bool everyRow) {
    if (lstNet.RowCount() > 0) {
        SetRowTextIfChanged(lstNet, 0, AllNetsRowText(counts));
    }
    const int32_t netRows = std::min(lstNet.RowCount() - 1, document_.NetCount());
    if (everyRow) {
        for (int32_t row = 1; row <= netRows; ++row) {
            SetRowTextIfChanged(lstNet, row, NetRow(document_, row, counts).text);
        }
        return;
    }
    // Row k shows net k: the rows of the nets that gained or lost pins.
    for (const std::u16string_view name : touchedNets) {
        const int32_t row = name.empty() ? 0 : FindNetByName(document_, name);
        if (row >= 1 && row <= netRows) {
            SetRowTextIfChanged(lstNet, row, NetRow(document_, row, counts).text);
        }
    }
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
