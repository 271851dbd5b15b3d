#include "qt/form_windows.h"

#include <QCloseEvent>

namespace kavrel {

namespace {

void AskToClose(const std::function<bool()>& onCloseRequest, QCloseEvent* event) {
    if (onCloseRequest) {
        auto handler = onCloseRequest;
        event->setAccepted(handler());
    } else {
        event->accept();
    }
}

}  // namespace

void FormMainWindow::closeEvent(QCloseEvent* event) {
    AskToClose(onCloseRequest, event);
}

void FormDialog::closeEvent(QCloseEvent* event) {
    AskToClose(onCloseRequest, event);
}

void FormDialog::reject() {
    // Qt calls reject for Escape; the title bar goes through closeEvent.
    if (onEscape) {
        auto handler = onEscape;
        handler();
    }
}

}  // namespace kavrel
