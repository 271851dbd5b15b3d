#include <benchmark/benchmark.h>

#include "large_document.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::bench {
namespace {

// The main window on a board at the tables' capacity, headless.
class LoadedWindow {
  public:
    LoadedWindow() : formMain_(document_, platform_) {
        formMain_.Show();
        document_ = LargeDocument(10000, 16, 10000);
        formMain_.ShowReplacedDocument();
    }
    FormMain& Window() { return formMain_; }

  private:
    Document document_;
    ScriptedPlatform platform_;
    FormMain formMain_;
};

void BM_RefreshChipList(benchmark::State& state) {
    LoadedWindow window;
    for (auto _ : state) {
        window.Window().RefreshChipList();
    }
}
BENCHMARK(BM_RefreshChipList)->Unit(benchmark::kMillisecond);

void BM_RefreshNetList(benchmark::State& state) {
    LoadedWindow window;
    for (auto _ : state) {
        window.Window().RefreshNetList();
    }
}
BENCHMARK(BM_RefreshNetList)->Unit(benchmark::kMillisecond);

// The all-chips row lists every pin of the board in the pin list (option "全表示").
void BM_AllChipsRowListsEveryPin(benchmark::State& state) {
    LoadedWindow window;
    window.Window().optShowUsedPin(0).UserChoose();
    for (auto _ : state) {
        window.Window().lstChip.SetCurrent(0);
    }
}
BENCHMARK(BM_AllChipsRowListsEveryPin)->Unit(benchmark::kMillisecond);

// Opening and import end with both lists rebuilt and both pin lists filled.
void BM_ShowReplacedDocument(benchmark::State& state) {
    LoadedWindow window;
    for (auto _ : state) {
        window.Window().ShowReplacedDocument();
    }
}
BENCHMARK(BM_ShowReplacedDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench
