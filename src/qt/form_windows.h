#pragma once

#include <QDialog>
#include <QMainWindow>
#include <functional>

namespace kavrel {

// The top-level windows a FormView shows a form in. Closing from the title bar asks the form
// (onCloseRequest returns whether the window may close); the form decides, not Qt.

class FormMainWindow : public QMainWindow {
    Q_OBJECT

  public:
    using QMainWindow::QMainWindow;
    std::function<bool()> onCloseRequest;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// A child window. Enter presses the default button (Qt's QDialog rule, with the form's default
// button as the dialog's); Escape runs onEscape (the form's cancel button) instead of rejecting
// the dialog, and does nothing when the form has no cancel button.
class FormDialog : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;
    std::function<bool()> onCloseRequest;
    std::function<void()> onEscape;

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace kavrel
