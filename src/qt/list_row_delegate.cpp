/*
 * Sizes and styles each list row: the height is the font's line height plus two pixels, and the
 * selected look comes from SelectedRole alone.
 */
#include "qt/list_row_delegate.h"

#include "qt/list_box_model.h"

namespace kavrel {

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + 2);
    return size;
}

bool ListRowDelegate::PaintsSelected(const QModelIndex& index) {
    return index.data(ListBoxModel::SelectedRole).toBool();
}

void ListRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (PaintsSelected(index)) {
        // The flag is cleared as well as set, because the base call may have set it from Qt's own
        // selection.
        option->state |= QStyle::State_Selected;
    } else {
        option->state &= ~QStyle::State_Selected;
    }
}

}  // namespace kavrel
