#pragma once

#include <QListView>

#include "qt/list_box_model.h"
#include "ui/controls/list_box.h"

namespace kavrel {

// A QListView that shows one ListBox. The list box decides everything: Qt's own selection
// handling is off (NoSelection), rows are painted selected from the list's flags
// (ListRowDelegate), the view's current index is set only from the list, and the user's mouse
// and keys go to the list's user actions:
//   left click on a row     -> UserClickRow (multi: toggle, single: select)
//   Up/Down/PgUp/PgDn/Home/End -> UserMoveCurrent
//   Space (multi-select)    -> UserToggleCurrent
// A double click is one click (the second press only confirms the first).
class ListBoxView : public QListView {
    Q_OBJECT

  public:
    explicit ListBoxView(ListBox& list, QWidget* parent = nullptr);

    ListBoxModel& Model() const { return *model_; }

    // The list's notifications, passed on by the form's view.
    void ListAboutToChange(const ListChange& change);
    void ListChanged(const ListChange& change);

    // Reads the selection and the current row from the list again.
    void SyncSelection();
    void SyncCurrent();
    // Whether row is painted as selected: the selection as the user sees it. Read it here;
    // selectionModel() holds the current index only, never the selection.
    bool ShowsSelected(int32_t row) const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  protected slots:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    // Applies a change from the list to the view; the view's own signals are not taken for
    // the user's while it runs.
    class Applying;
    int RowForKey(const QKeyEvent& event) const;

    ListBox& list_;
    ListBoxModel* model_;
    bool applying_ = false;
};

}  // namespace kavrel
