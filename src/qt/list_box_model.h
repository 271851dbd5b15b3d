#pragma once

#include <QAbstractListModel>

#include "ui/controls/list_box.h"

namespace kavrel {

// The rows of one ListBox as an item model. The list is the only store: the model reads it live
// and announces the list's changes (ListBoxView passes them on) with the matching model signals:
// one reset for a rebuild, row insert/remove/change signals for single changes.
class ListBoxModel : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        SelectedRole = Qt::UserRole + 1,  // bool: the row's selected flag
        ItemDataRole,                     // int: the row's item data
        ItemKeyRole,                      // qlonglong: the row's item key
    };

    explicit ListBoxModel(const ListBox& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The list's notifications (ViewObserver::ListAboutToChange / ListChanged).
    void ListAboutToChange(const ListChange& change);
    void ListChanged(const ListChange& change);

  private:
    const ListBox& list_;
};

}  // namespace kavrel
