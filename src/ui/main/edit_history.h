#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/change_journal.h"

namespace kavrel {

// The chip-list selection and the current rows of the main window's four lists at one moment,
// restored after an undo or redo where those rows still exist.
struct ListsState {
    std::vector<int32_t> selectedChipRows;
    int32_t chipRow = -1;
    int32_t chipPinRow = -1;
    int32_t netPinRow = -1;
    int32_t netRow = -1;
};

// One command's change of the document, as one step to undo and redo.
struct EditStep {
    std::u16string name;    // shown in the Edit menu: 「部品の追加」
    ChangeJournal changes;  // what takes the step back (after an undo: what does it again)
    ListsState before;
    ListsState after;
};

// The undo and redo history of the document, with the point where it was last saved or opened.
// Steps record only what they changed (inverse operations, see change_journal.h), so the history
// costs memory in proportion to the edits, not to the size of the board.
class EditHistory {
  public:
    // The oldest steps are dropped beyond this many.
    static constexpr size_t kMostSteps = 1000;

    void Push(EditStep step);
    // Forgets every step; the document as it is counts as saved (New, Open, Import).
    void Clear();

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The step an undo takes back / a redo does again. Only while CanUndo() / CanRedo().
    EditStep& StepToUndo() { return steps_[position_ - 1]; }
    EditStep& StepToRedo() { return steps_[position_]; }
    // Moves past the step just undone or redone.
    void Undone() { --position_; }
    void Redone() { ++position_; }

    // The document as it is now was saved.
    void MarkSaved() { saved_ = position_; }
    // Changed since the last save, open, import or new document.
    bool IsChanged() const { return saved_ != position_; }

  private:
    static constexpr size_t kNever = static_cast<size_t>(-1);

    std::vector<EditStep> steps_;
    size_t position_ = 0;  // steps before this one are done
    size_t saved_ = 0;     // the position last saved, kNever when no position has it
};

}  // namespace kavrel
