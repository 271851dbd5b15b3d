#pragma once

#include <QStyledItemDelegate>

namespace kavrel {

// Paints the rows of a ListBoxView: a row is drawn selected exactly when its list box row is
// selected (ListBoxModel::SelectedRole); Qt's selection model plays no part, so a selection
// change costs one row repaint, never a walk over the selection ranges.
//
// Rows are one font line high plus a pixel above and below: Japanese fixed-pitch faces put "_"
// on the last pixel of the line, which a row of exactly the line height loses to the next row.
class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether the row is painted as selected.
    static bool PaintsSelected(const QModelIndex& index);

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace kavrel
