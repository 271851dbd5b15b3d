#include "qt/list_box_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "qt/list_row_delegate.h"

namespace kavrel {

class ListBoxView::Applying {
  public:
    explicit Applying(ListBoxView& view) : view_(view), previous_(view.applying_) {
        view_.applying_ = true;
    }
    ~Applying() { view_.applying_ = previous_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

  private:
    ListBoxView& view_;
    bool previous_;
};

ListBoxView::ListBoxView(ListBox& list, QWidget* parent)
    : QListView(parent), list_(list), model_(new ListBoxModel(list, this)) {
    setModel(model_);
    setItemDelegate(new ListRowDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    // The user compares four lists at once: keep showing each list's selection when another
    // window part has the focus.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    setPalette(colours);
    SyncSelection();
    SyncCurrent();
}

void ListBoxView::ListAboutToChange(const ListChange& change) {
    Applying applying(*this);
    model_->ListAboutToChange(change);
}

void ListBoxView::ListChanged(const ListChange& change) {
    Applying applying(*this);
    model_->ListChanged(change);
    switch (change.kind) {
        case ListChangeKind::Reset:
            SyncSelection();
            SyncCurrent();
            break;
        case ListChangeKind::RowsRemoved:
            // The selection model moves its current row off a removed row on its own; the list
            // leaves none.
            SyncCurrent();
            break;
        case ListChangeKind::CurrentChanged:
            SyncCurrent();
            if (list_.Current() >= 0) {
                scrollTo(model_->index(list_.Current()));
            }
            break;
        case ListChangeKind::SelectionChanged:  // the model's dataChanged repaints the rows
        case ListChangeKind::RowsInserted:
        case ListChangeKind::RowsChanged:
            break;
    }
}

void ListBoxView::SyncSelection() {
    // Rows paint their selected flag straight from the list (ListRowDelegate).
    viewport()->update();
}

bool ListBoxView::ShowsSelected(int32_t row) const {
    return ListRowDelegate::PaintsSelected(model_->index(row));
}

void ListBoxView::SyncCurrent() {
    Applying applying(*this);
    const int32_t current = list_.Current();
    const QModelIndex index = current >= 0 ? model_->index(current) : QModelIndex();
    if (selectionModel()->currentIndex() != index) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
}

void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // Qt moves the current index on its own now and then (on focus, on removals); the list
    // box's current row is the one that counts.
    if (!applying_ && current.row() != list_.Current()) {
        SyncCurrent();
    }
}

void ListBoxView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        list_.UserClickRow(index.row());
    }
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void ListBoxView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ListBoxView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

int ListBoxView::RowForKey(const QKeyEvent& event) const {
    CursorAction action;
    switch (event.key()) {
        case Qt::Key_Up:
            action = MoveUp;
            break;
        case Qt::Key_Down:
            action = MoveDown;
            break;
        case Qt::Key_PageUp:
            action = MovePageUp;
            break;
        case Qt::Key_PageDown:
            action = MovePageDown;
            break;
        case Qt::Key_Home:
            action = MoveHome;
            break;
        case Qt::Key_End:
            action = MoveEnd;
            break;
        default:
            return -2;
    }
    if (list_.RowCount() == 0) {
        return -1;
    }
    if (list_.Current() < 0) {
        return action == MoveEnd ? list_.RowCount() - 1 : 0;
    }
    // moveCursor is const in spirit; it only computes the row the key leads to.
    const QModelIndex target = const_cast<ListBoxView*>(this)->moveCursor(action, Qt::NoModifier);
    return target.isValid() ? target.row() : list_.Current();
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    const int row = RowForKey(*event);
    if (row != -2) {
        event->accept();
        if (row >= 0) {
            list_.UserMoveCurrent(row);
        }
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        list_.UserToggleCurrent();
        return;
    }
    // Everything else (Tab, Enter, letters) is not the list's: no type-ahead search, which
    // would move Qt's current index behind the list box's back.
    event->ignore();
}

}  // namespace kavrel
