#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>

#include "qt/form_view.h"

namespace kavrel {

// Shows child windows (formText, frmAbout) modal to their owner window, without a nested event
// loop: ShowModal makes (or reuses) the child's FormView as a dialog of the owner and shows the
// form, which opens the dialog window-modal; the call returns at once. A view lives until its
// form is destroyed.
class ChildWindowHost : public QObject {
    Q_OBJECT

  public:
    ChildWindowHost() = default;
    ~ChildWindowHost() override;

    // The window the children belong to (the main window). Set before the first ShowModal.
    void SetOwner(QWidget* owner) { owner_ = owner; }
    QWidget* Owner() const { return owner_; }

    void ShowModal(Form& child);

    // The view of a child form while the form exists; nullptr otherwise.
    FormView* ViewOf(const Form& child) const;

  private:
    void Forget(FormView* view);

    QPointer<QWidget> owner_;
    std::unordered_map<const Form*, std::unique_ptr<FormView>> views_;
};

}  // namespace kavrel
