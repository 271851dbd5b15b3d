#pragma once

#include <memory>

#include "bench_board.h"
#include "model/document.h"
#include "qt/child_window_host.h"
#include "qt/form_view.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::bench {

// Scripted answers; child windows get real Qt windows when a host is set.
class BenchPlatform : public ScriptedPlatform {
  public:
    void SetHost(ChildWindowHost* host) { host_ = host; }
    void ShowModal(Form& child) override;

  private:
    ChildWindowHost* host_ = nullptr;
};

// The view options of the chip list: "全表示" and the start-up "ピン".
enum class ViewOption { ShowAll = 0, Pins = 1 };

// The main window on a scripted platform, headless or shown through the Qt widgets (offscreen).
class BenchWindow {
  public:
    explicit BenchWindow(bool qt);
    ~BenchWindow();

    // The just-opened state: the board of `size` in place, all-chips and all-nets rows current,
    // `view` chosen, no child window, sorting on, nothing pending.
    void Open(BoardSize size, ViewOption view);
    BoardSize Size() const { return size_; }
    // Qt: lets the widgets take every change and paints the windows once. Headless: nothing.
    void Settle();

    FormMain& Main() { return form_; }
    BenchPlatform& Platform() { return platform_; }
    Document& Doc() { return document_; }
    bool IsQt() const { return view_ != nullptr; }

  private:
    Document document_;
    BenchPlatform platform_;
    FormMain form_;
    std::unique_ptr<ChildWindowHost> host_;
    std::unique_ptr<FormView> view_;
    BoardSize size_ = BoardSize::L;
};

}  // namespace kavrel::bench
