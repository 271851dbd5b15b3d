#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/control.h"

namespace kavrel {

// What a row stands for, beyond its text and item data, for the handlers that read rows back; the
// list gives it no meaning of its own. Zero when unused.
using ItemKey = int64_t;

struct ListRow {
    ListRow() = default;
    ListRow(std::u16string rowText, int32_t rowItemData = 0, ItemKey rowKey = 0,
            bool rowSelected = false)
        : text(std::move(rowText)), itemData(rowItemData), key(rowKey), selected(rowSelected) {}

    std::u16string text;
    int32_t itemData = 0;
    ItemKey key = 0;
    bool selected = false;

    bool operator==(const ListRow&) const = default;
};

enum class SelectionMode { Single, Multi };

// A list box with rows (text, item data, item key, selected flag) and a current row (-1: none).
//
// The contract every window handler relies on:
// - User actions (from the view):
//   UserClickRow(r): multi-select: toggles row r and makes it current; single-select: selects
//     row r alone and makes it current. Then onClick runs.
//   UserMoveCurrent(r) (arrow keys): r becomes current (single-select: also the only selected
//     row). onClick runs when the current row changed.
//   UserToggleCurrent() (space, multi-select only): toggles the current row, onClick runs.
// - Program actions that raise the click:
//   SetCurrent(r): r becomes current and selected (single-select: the only selected row; -1
//     leaves no current row and, single-select, no selected row). onClick ALWAYS runs, also when
//     r was current already.
//   SetSelected(r, flag): onClick runs only when the flag changed; a multi-select list keeps its
//     current row. A single-select list keeps "the selected row is the current row": selecting r
//     makes it current, unselecting the selected row leaves no current row.
// - Program actions without a click: AddItem, InsertItem, RemoveItem, RemoveRows, Clear,
//   SetRowText, SetItemData, SetKey, RewriteRows, ClearSelection, ReplaceRows, RefillRows.
//   Removing or clearing the current row leaves no current row; inserting or removing rows above
//   it keeps the same row current (its index moves).
// - Rows are numbered from 0. A row argument outside the list throws std::out_of_range and
//   changes nothing (program actions); user actions ignore it.
//
// Notifications (ViewObserver): one per single change. A rebuild costs one Reset with
// ReplaceRows, or with Clear + AddItem... inside a RowBatch; removing or rewriting many rows
// costs one notification with RemoveRows and RewriteRows.
class ListBox : public Control {
  public:
    ListBox(Form& form, std::u16string name, int16_t index);

    SelectionMode Selection() const { return mode_; }
    void SetSelectionMode(SelectionMode mode);  // clears the selection and the current row

    // --- reading ---
    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
    const std::vector<ListRow>& Rows() const { return rows_; }
    const ListRow& Row(int32_t row) const;
    const std::u16string& RowText(int32_t row) const { return Row(row).text; }
    int32_t ItemData(int32_t row) const { return Row(row).itemData; }
    ItemKey Key(int32_t row) const { return Row(row).key; }
    bool IsSelected(int32_t row) const { return Row(row).selected; }
    int32_t Current() const { return current_; }
    std::vector<int32_t> SelectedRows() const;  // ascending

    // --- program: rows (no click) ---
    int32_t AddItem(std::u16string text, int32_t itemData = 0, ItemKey key = 0);  // returns the row
    void InsertItem(int32_t row, std::u16string text, int32_t itemData = 0, ItemKey key = 0);
    void RemoveItem(int32_t row);
    // Removes the rows `rows` (any order; duplicates count once) in one change: one RowsRemoved
    // when they are one run, else one Reset. Throws, changing nothing, when one is outside the
    // list. The current row moves with its row; removing it leaves none.
    void RemoveRows(std::vector<int32_t> rows);
    void Clear();
    void SetRowText(int32_t row, std::u16string text);
    void SetItemData(int32_t row, int32_t itemData);
    void SetKey(int32_t row, ItemKey key);
    // Lets `rewrite` change the text, item data and key of rows first..last in place (their
    // selected flags stay as they are), then sends one RowsChanged for the span.
    void RewriteRows(int32_t first, int32_t last,
                     const std::function<void(int32_t row, ListRow& content)>& rewrite);
    // Unselects every row and leaves no current row, as a rebuild of the same rows would, in
    // one change without a click: one SelectionChanged over the rows that were selected, then
    // CurrentChanged.
    void ClearSelection();
    // Replaces every row at once (one Reset). No current row afterwards; the rows' selected flags
    // are kept in a multi-select list and cleared in a single-select list.
    void ReplaceRows(std::vector<ListRow> rows);
    // Replaces every row at once (one Reset), as ReplaceRows does, with `count` rows that `fill`
    // makes in place from an empty row (no item data, no key, not selected). A row standing where
    // an old row stood takes over its storage: refilling a long list with rows of about the same
    // lengths allocates nothing.
    void RefillRows(int32_t count, const std::function<void(int32_t row, ListRow& content)>& fill);

    // While a RowBatch lives, the list sends no notifications; when the last batch ends it sends
    // one Reset. Events still run as usual. Use it around a Clear + AddItem rebuild.
    class RowBatch {
      public:
        explicit RowBatch(ListBox& list);
        ~RowBatch();
        RowBatch(const RowBatch&) = delete;
        RowBatch& operator=(const RowBatch&) = delete;

      private:
        ListBox& list_;
    };
    [[nodiscard]] RowBatch BatchRows() { return RowBatch(*this); }

    // --- program: current row and selection (raise the click) ---
    void SetCurrent(int32_t row);
    void SetSelected(int32_t row, bool selected);

    // --- user ---
    void UserClickRow(int32_t row);
    void UserMoveCurrent(int32_t row);
    void UserToggleCurrent();

    std::function<void()> onClick;

  private:
    void CheckRow(int32_t row) const;
    bool Valid(int32_t row) const { return row >= 0 && row < RowCount(); }
    void StoreSelected(int32_t row, bool selected);
    void StoreCurrent(int32_t row);
    void SelectAlone(int32_t row);  // row may be -1: nothing selected
    void RaiseClick();
    void Announce(const ListChange& change);
    void Tell(const ListChange& change);

    SelectionMode mode_ = SelectionMode::Single;
    std::vector<ListRow> rows_;
    int32_t current_ = -1;
    int batchDepth_ = 0;
};

}  // namespace kavrel
