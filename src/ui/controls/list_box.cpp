/*
 * Keeps the rows and the current row of a list and turns each change into ListChange notifications
 * routed through the owning Form. A structural change is bracketed: Announce sends
 * ListAboutToChange before rows_ is touched, and Tell sends ListChanged after, so a view can let
 * go of row indexes before they move. StoreSelected and StoreCurrent change one flag or the
 * current row and report only a real difference. While batchDepth_ is above zero both Announce and
 * Tell stay silent, and RowBatch counts the nesting.
 */
#include "ui/controls/list_box.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/controls/form.h"

namespace kavrel {

ListBox::ListBox(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::ListBox, std::move(name), index) {}

void ListBox::SetSelectionMode(SelectionMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    // Each selected row is cleared with its own SelectionChanged, then the current row, and only
    // then Style is sent.
    for (int32_t r = 0; r < RowCount(); ++r) {
        StoreSelected(r, false);
    }
    StoreCurrent(-1);
    Notify(ControlChange::Style);
}

const ListRow& ListBox::Row(int32_t row) const {
    CheckRow(row);
    return rows_[static_cast<size_t>(row)];
}

std::vector<int32_t> ListBox::SelectedRows() const {
    std::vector<int32_t> selected;
    for (int32_t r = 0; r < RowCount(); ++r) {
        if (rows_[static_cast<size_t>(r)].selected) {
            selected.push_back(r);
        }
    }
    return selected;
}

int32_t ListBox::AddItem(std::u16string text, int32_t itemData, ItemKey key) {
    const int32_t row = RowCount();
    InsertItem(row, std::move(text), itemData, key);
    return row;
}

void ListBox::InsertItem(int32_t row, std::u16string text, int32_t itemData, ItemKey key) {
    if (row < 0 || row > RowCount()) {
        throw std::out_of_range("list row out of range");
    }
    const ListChange change{ListChangeKind::RowsInserted, row, row};
    Announce(change);
    rows_.insert(rows_.begin() + row, ListRow{std::move(text), itemData, key, false});
    Tell(change);
    // Inserting at or above the current row moves it down. With current 3 and an insert at 3, row
    // 4 becomes current, reported after RowsInserted.
    if (current_ >= row) {
        StoreCurrent(current_ + 1);
    }
}

void ListBox::RemoveItem(int32_t row) {
    CheckRow(row);
    const ListChange change{ListChangeKind::RowsRemoved, row, row};
    const int32_t previous = current_;
    Announce(change);
    rows_.erase(rows_.begin() + row);
    // current_ is set directly instead of through StoreCurrent, so RowsRemoved is told before
    // CurrentChanged and carries the old index. With current 5, removing row 2 makes it 4.
    if (current_ == row) {
        current_ = -1;
    } else if (current_ > row) {
        --current_;
    }
    Tell(change);
    if (current_ != previous) {
        Tell(ListChange{ListChangeKind::CurrentChanged, current_, current_, previous});
    }
}

void ListBox::RemoveRows(std::vector<int32_t> rows) {
    // Every row is checked before anything is sorted or changed, so a bad row throws with the list
    // untouched.
    for (const int32_t row : rows) {
        CheckRow(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) {
        return;
    }
    // {2,3,4} gives 4 - 2 + 1 = 3, which equals the size, so one RowsRemoved covers 2..4. {2,4}
    // gives 3 against a size of 2, so a Reset is sent.
    const bool oneRun = rows.back() - rows.front() + 1 == static_cast<int32_t>(rows.size());
    const ListChange change =
        oneRun ? ListChange{ListChangeKind::RowsRemoved, rows.front(), rows.back()}
               : ListChange{ListChangeKind::Reset};
    const int32_t previous = current_;
    Announce(change);
    // One pass: every kept row moves up past the removed rows before it.
    size_t kept = static_cast<size_t>(rows.front());
    size_t next = 0;
    for (size_t r = static_cast<size_t>(rows.front()); r < rows_.size(); ++r) {
        if (next < rows.size() && static_cast<size_t>(rows[next]) == r) {
            ++next;
            continue;
        }
        if (kept != r) {
            rows_[kept] = std::move(rows_[r]);
        }
        ++kept;
    }
    rows_.resize(kept);
    if (current_ >= 0) {
        // The position of current_ among the removed rows counts how many lie above it. With {1,3}
        // removed, current 5 becomes 3 and current 3 becomes -1.
        const auto above = std::lower_bound(rows.begin(), rows.end(), current_);
        if (above != rows.end() && *above == current_) {
            current_ = -1;
        } else {
            current_ -= static_cast<int32_t>(above - rows.begin());
        }
    }
    Tell(change);
    if (current_ != previous) {
        Tell(ListChange{ListChangeKind::CurrentChanged, current_, current_, previous});
    }
}

void ListBox::Clear() {
    ReplaceRows({});
}

void ListBox::SetRowText(int32_t row, std::u16string text) {
    CheckRow(row);
    rows_[static_cast<size_t>(row)].text = std::move(text);
    Tell(ListChange{ListChangeKind::RowsChanged, row, row});
}

void ListBox::SetItemData(int32_t row, int32_t itemData) {
    CheckRow(row);
    rows_[static_cast<size_t>(row)].itemData = itemData;
    Tell(ListChange{ListChangeKind::RowsChanged, row, row});
}

void ListBox::SetKey(int32_t row, ItemKey key) {
    CheckRow(row);
    rows_[static_cast<size_t>(row)].key = key;
    Tell(ListChange{ListChangeKind::RowsChanged, row, row});
}

void ListBox::RewriteRows(int32_t first, int32_t last,
                          const std::function<void(int32_t row, ListRow& content)>& rewrite) {
    if (first > last) {
        return;
    }
    CheckRow(first);
    CheckRow(last);
    for (int32_t row = first; row <= last; ++row) {
        ListRow& content = rows_[static_cast<size_t>(row)];
        // The flag is saved and restored, so rewrite cannot change the selection.
        const bool selected = content.selected;
        rewrite(row, content);
        content.selected = selected;
    }
    Tell(ListChange{ListChangeKind::RowsChanged, first, last});
}

void ListBox::ClearSelection() {
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t row = 0; row < RowCount(); ++row) {
        ListRow& content = rows_[static_cast<size_t>(row)];
        if (content.selected) {
            content.selected = false;
            // One notification spans from the first to the last selected row, unselected rows
            // between them included.
            first = first < 0 ? row : first;
            last = row;
        }
    }
    if (first >= 0) {
        Tell(ListChange{ListChangeKind::SelectionChanged, first, last});
    }
    // Reported after SelectionChanged, and only when there was a current row.
    StoreCurrent(-1);
}

void ListBox::ReplaceRows(std::vector<ListRow> rows) {
    const ListChange change{ListChangeKind::Reset};
    Announce(change);
    rows_ = std::move(rows);
    // With no current row afterwards, a single-select list can have no selected row.
    if (mode_ == SelectionMode::Single) {
        for (ListRow& r : rows_) {
            r.selected = false;
        }
    }
    current_ = -1;
    Tell(change);
}

void ListBox::RefillRows(int32_t count,
                         const std::function<void(int32_t row, ListRow& content)>& fill) {
    if (count < 0) {
        throw std::out_of_range("ListBox::RefillRows: negative row count");
    }
    const ListChange change{ListChangeKind::Reset};
    Announce(change);
    try {
        // resize keeps the rows that stand in place. Item data, key and flag are reset before
        // fill, and the flag is reset again after it, so fill cannot leave a row selected.
        rows_.resize(static_cast<size_t>(count));
        for (int32_t row = 0; row < count; ++row) {
            ListRow& content = rows_[static_cast<size_t>(row)];
            content.itemData = 0;
            content.key = 0;
            content.selected = false;
            fill(row, content);
            content.selected = false;
        }
    } catch (...) {
        // A fill that failed part way leaves the rows it made; the views still hear of the reset.
        current_ = -1;
        Tell(change);
        throw;
    }
    current_ = -1;
    Tell(change);
}

ListBox::RowBatch::RowBatch(ListBox& list) : list_(list) {
    // Only the outermost batch announces; nested batches only count.
    if (list_.batchDepth_ == 0) {
        list_.Announce(ListChange{ListChangeKind::Reset});
    }
    ++list_.batchDepth_;
}

ListBox::RowBatch::~RowBatch() {
    // Decrementing before Tell lets the last batch's Reset through, since Tell only sends at depth
    // zero.
    if (--list_.batchDepth_ == 0) {
        list_.Tell(ListChange{ListChangeKind::Reset});
    }
}

void ListBox::SetCurrent(int32_t row) {
    // -1 is accepted and means no current row; any other row outside the list throws.
    if (row != -1) {
        CheckRow(row);
    }
    if (mode_ == SelectionMode::Single) {
        // The selection is stored before the current row, so SelectionChanged comes before
        // CurrentChanged. In multi-select the other rows keep their flags.
        SelectAlone(row);
    } else if (row >= 0) {
        StoreSelected(row, true);
    }
    StoreCurrent(row);
    // The click runs even when nothing changed.
    RaiseClick();
}

void ListBox::SetSelected(int32_t row, bool selected) {
    CheckRow(row);
    if (rows_[static_cast<size_t>(row)].selected == selected) {
        return;
    }
    if (mode_ == SelectionMode::Single) {
        // One selected row at most, and it is the current row.
        SelectAlone(selected ? row : -1);
        StoreCurrent(selected ? row : -1);
    } else {
        StoreSelected(row, selected);
    }
    RaiseClick();
}

void ListBox::UserClickRow(int32_t row) {
    // User actions ignore a bad row or a control that cannot take input, silently and without a
    // click.
    if (!Valid(row) || !CanTakeInput()) {
        return;
    }
    if (mode_ == SelectionMode::Single) {
        SelectAlone(row);
    } else {
        StoreSelected(row, !rows_[static_cast<size_t>(row)].selected);
    }
    StoreCurrent(row);
    RaiseClick();
}

void ListBox::UserMoveCurrent(int32_t row) {
    // Moving onto the row that is already current raises no click.
    if (!Valid(row) || row == current_ || !CanTakeInput()) {
        return;
    }
    if (mode_ == SelectionMode::Single) {
        SelectAlone(row);
    }
    StoreCurrent(row);
    RaiseClick();
}

void ListBox::UserToggleCurrent() {
    // Only a multi-select list with a valid current row toggles.
    if (mode_ != SelectionMode::Multi || !Valid(current_) || !CanTakeInput()) {
        return;
    }
    StoreSelected(current_, !rows_[static_cast<size_t>(current_)].selected);
    RaiseClick();
}

void ListBox::CheckRow(int32_t row) const {
    if (!Valid(row)) {
        throw std::out_of_range("list row " + std::to_string(row) + " out of range (" +
                                std::to_string(RowCount()) + " rows)");
    }
}

void ListBox::StoreSelected(int32_t row, bool selected) {
    ListRow& r = rows_[static_cast<size_t>(row)];
    // Returning on an equal flag keeps notifications to real changes.
    if (r.selected == selected) {
        return;
    }
    r.selected = selected;
    Tell(ListChange{ListChangeKind::SelectionChanged, row, row});
}

void ListBox::StoreCurrent(int32_t row) {
    if (row == current_) {
        return;
    }
    const int32_t previous = current_;
    current_ = row;
    Tell(ListChange{ListChangeKind::CurrentChanged, row, row, previous});
}

void ListBox::SelectAlone(int32_t row) {
    // Every row is visited, and one SelectionChanged is sent per row whose flag flips. -1
    // unselects all rows.
    for (int32_t r = 0; r < RowCount(); ++r) {
        StoreSelected(r, r == row);
    }
}

void ListBox::RaiseClick() {
    if (onClick) {
        auto handler = onClick;  // the handler may replace onClick while it runs
        handler();
    }
}

void ListBox::Announce(const ListChange& change) {
    // Inside a batch the change is neither announced nor told; the batch's final Reset covers it.
    if (batchDepth_ == 0) {
        Owner().NotifyListAboutToChange(*this, change);
    }
}

void ListBox::Tell(const ListChange& change) {
    if (batchDepth_ == 0) {
        Owner().NotifyListChanged(*this, change);
    }
}

}  // namespace kavrel
