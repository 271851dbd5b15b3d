// Undo and redo on the largest board: the cost of a step taken back and done again, of recording
// a command's changes, and the memory a long history holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "large_document.h"
#include "model/document_edits.h"
#include "model/net_operations.h"
#include "model/text_columns.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::bench {
namespace {

// 10000 chips of 10 pins (90000 on nets), 10000 nets, in the window as just opened.
class BoardWindow {
  public:
    BoardWindow() : form(document, platform) {
        form.Show();
        document = LargeDocument(10000, 10, 10000);
        form.ShowReplacedDocument();
    }
    Document document;
    ScriptedPlatform platform;
    FormMain form;
};

// Renaming a net through the window, then undo and redo of that step, each rebuilding the lists.
void BM_UndoThenRedoNetRename(benchmark::State& state) {
    BoardWindow window;
    window.form.lstNet.SetCurrent(5000);
    window.form.txtNetRename.SetText(u"RENAMED");
    window.form.cmdNetRename_Click();
    for (auto _ : state) {
        window.form.mnEditUndo_Click();
        window.form.mnEditRedo_Click();
    }
    state.counters["per_step_ms"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoThenRedoNetRename)->Unit(benchmark::kMillisecond);

// The model work of a command with and without a journal recording it (arg 1: recording):
// clearing and restoring every connection of the board, the largest change a command makes.
void BM_ClearAllConnectionsRecorded(benchmark::State& state) {
    Document document = LargeDocument(10000, 10, 10000);
    const Document original = document;
    for (auto _ : state) {
        ChangeJournal journal;
        if (state.range(0) != 0) {
            document.Journal.Attach(&journal);
        }
        ClearConnections(document, ClearScope::All, EntryRef::Position(0));
        document.Journal.Attach(nullptr);
        state.PauseTiming();
        document = original;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearAllConnectionsRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The heap a history of 100 steps holds above the document: each step deletes a net (its 9 pins
// released) and renames another; the journals are kept as the history keeps them.
void BM_HistoryOf100Steps(benchmark::State& state) {
    for (auto _ : state) {
        Document document = LargeDocument(10000, 10, 10000);
        std::vector<ChangeJournal> history(100);
        const size_t before = mallinfo2().uordblks;
        for (int32_t step = 0; step < 100; ++step) {
            document.Journal.Attach(&history[static_cast<size_t>(step)]);
            DeleteNet(document, EntryRef::Position(1 + step * 50));
            RenameNet(document, EntryRef::Position(2 + step * 50), u"R" + DecimalText(step), false);
            document.Journal.Attach(nullptr);
        }
        const size_t after = mallinfo2().uordblks;
        state.counters["history_KB"] =
            (static_cast<double>(after) - static_cast<double>(before)) / 1024.0;
        benchmark::DoNotOptimize(history);
    }
}
BENCHMARK(BM_HistoryOf100Steps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench
