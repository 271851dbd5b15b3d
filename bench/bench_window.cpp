/*
 * Runs the main form as a benchmark harness. BenchWindow owns the document, the scripted platform
 * and the form. In Qt mode it also owns a FormView and a ChildWindowHost, and the platform passes
 * modal child windows to that host. Open puts the window back in the just-opened state before each
 * sample. Settle flushes Qt events and repaints every visible top-level window.
 */
#include "bench_window.h"

#include <QApplication>
#include <QWidget>

namespace kavrel::bench {

void BenchPlatform::ShowModal(Form& child) {
    if (host_ != nullptr) {
        host_->ShowModal(child);
    } else {
        ScriptedPlatform::ShowModal(child);
    }
}

// form_ takes document_ and platform_, which are declared before it and so are already constructed
// here.
BenchWindow::BenchWindow(bool qt) : form_(document_, platform_) {
    if (qt) {
        view_ = std::make_unique<FormView>(form_, FormView::WindowKind::Main);
        host_ = std::make_unique<ChildWindowHost>();
        host_->SetOwner(view_->Window());
        platform_.SetHost(host_.get());
    }
    form_.Show();
    Settle();
}

BenchWindow::~BenchWindow() {
    for (const char16_t* name : {u"formText", u"frmAbout"}) {
        if (Form* child = form_.ChildWindow(name); child != nullptr && child->IsShown()) {
            child->Close();
        }
    }
}

void BenchWindow::Open(BoardSize size, ViewOption view) {
    size_ = size;
    // Work the last command left for idle time (a long text filled in slices) is done first.
    if (view_ != nullptr) {
        // Up to 500 rounds of event processing give idle work from the previous command time to
        // finish before the state is reset.
        for (int i = 0; i < 500; ++i) {
            QCoreApplication::processEvents();
        }
    }
    for (const char16_t* name : {u"formText", u"frmAbout"}) {
        if (Form* child = form_.ChildWindow(name); child != nullptr && child->IsShown()) {
            child->Close();
        }
    }
    // Switched on the empty document, so that switching costs nothing here.
    document_ = Document{};
    form_.ShowReplacedDocument();
    // Sorting is forced on, because the net_sort command leaves it however its toggle ended.
    if (form_.chkNetSort.Value() == 0) {
        form_.chkNetSort.SetValue(1);
    }
    form_.optShowUsedPin(static_cast<int16_t>(view)).UserChoose();
    // Assigning from the shared board copies it, so commands edit the copy and the cached board
    // stays as built.
    document_ = SharedBoard(size);
    form_.ShowReplacedDocument();
    // Clearing the name keeps an earlier sample's save target from carrying over.
    form_.ProjectFileName.clear();
    Settle();
}

void BenchWindow::Settle() {
    if (view_ == nullptr) {
        return;
    }
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->repaint();
        }
    }
}

}  // namespace kavrel::bench
