/*
 * Gives Qt views the rows of a ListBox by reading the list on every call, and turns the list's
 * change notices into Qt's model signals. ListAboutToChange has to run before the list's rows
 * change and ListChanged after, because each begin call made in the first is closed by the
 * matching end call in the second.
 */
#include "qt/list_box_model.h"

#include "qt/qt_text.h"

namespace kavrel {

ListBoxModel::ListBoxModel(const ListBox& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and any valid parent has none, as Qt expects
    // of list models.
    return parent.isValid() ? 0 : list_.RowCount();
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    // A row at or past the list's end gives an empty QVariant instead of reading outside the list.
    if (!index.isValid() || index.row() >= list_.RowCount()) {
        return {};
    }
    const ListRow& row = list_.Row(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(row.text);
        case SelectedRole:
            return row.selected;
        case ItemDataRole:
            return row.itemData;
        case ItemKeyRole:
            return static_cast<qlonglong>(row.key);
        default:
            return {};
    }
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Selectable so that the view paints the selection the list box reports.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ListBoxModel::ListAboutToChange(const ListChange& change) {
    switch (change.kind) {
        case ListChangeKind::Reset:
            beginResetModel();
            break;
        case ListChangeKind::RowsInserted:
            // change.first and change.last go to Qt as inclusive row numbers; two rows inserted at
            // row 3 are first 3, last 4.
            beginInsertRows(QModelIndex(), change.first, change.last);
            break;
        case ListChangeKind::RowsRemoved:
            beginRemoveRows(QModelIndex(), change.first, change.last);
            break;
        // RowsChanged, SelectionChanged and CurrentChanged move no rows, so they need no begin
        // call.
        default:
            break;
    }
}

void ListBoxModel::ListChanged(const ListChange& change) {
    switch (change.kind) {
        case ListChangeKind::Reset:
            endResetModel();
            break;
        case ListChangeKind::RowsInserted:
            endInsertRows();
            break;
        case ListChangeKind::RowsRemoved:
            endRemoveRows();
            break;
        case ListChangeKind::RowsChanged:
            emit dataChanged(index(change.first), index(change.last));
            break;
        case ListChangeKind::SelectionChanged:
            // Naming only SelectedRole tells views that just the selected flag of these rows
            // changed.
            emit dataChanged(index(change.first), index(change.last), {SelectedRole});
            break;
        // The current row is not model data; ListBoxView follows it on its own.
        case ListChangeKind::CurrentChanged:
            break;
    }
}

}  // namespace kavrel
