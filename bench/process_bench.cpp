// Whole-process figures: memory with a board open and start-up to the shown main window. Each is
// measured in a fresh process (this program started again in a measuring mode), so that nothing
// else the run holds is counted.
#include "process_bench.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_files.h"
#include "bench_window.h"
#include "model/unicode.h"
#include "qt/app_translations.h"
#include "qt/font_resolver.h"
#include "qt/form_view.h"
#include "qt/qt_platform_services.h"

namespace kavrel::bench {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in kB; -1 when absent.
long StatusKilobytes(const std::string& field) {
    // Reads the calling process's own status file, which Linux provides. stol skips the spaces
    // after the colon and stops at " kB".
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 matches only at the start of the line. The appended colon keeps a
        // field from matching a longer name that begins with the same letters.
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// Runs this program with `arguments` and returns its first line of output ("" on failure).
std::string RunSelf(const std::string& arguments) {
    // /proc/<pid>/exe names this very executable, so the child runs the same binary in a measuring
    // mode. popen hands the command to the shell, which is why Memory wraps the path in single
    // quotes.
    const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe " + arguments;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    // Only the first line, up to 255 characters, is read, and it counts only when the child exits
    // with status 0.
    char buffer[256] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    const int status = ::pclose(pipe);
    return read && status == 0 ? std::string(buffer) : std::string();
}

// Each iteration starts a fresh process that opens the board. The counters keep the last run's
// kilobyte figures, divided by 1024 to give megabytes.
void Memory(benchmark::State& state, BoardSize size) {
    const std::string path = Utf16ToUtf8(BenchFiles::Get().ProjectPath(size));
    long rss = 0;
    long peak = 0;
    for (auto _ : state) {
        const std::string line = RunSelf("--measure-memory '" + path + "'");
        // The child prints "RSS peak" in kB. Anything other than two numbers means it failed or
        // printed nothing.
        if (std::sscanf(line.c_str(), "%ld %ld", &rss, &peak) != 2) {
            state.SkipWithError("the measuring process failed");
            return;
        }
    }
    state.counters["RSS_MB"] = static_cast<double>(rss) / 1024.0;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

// The time is the whole child run, from launch until its "shown" line and exit. An empty result
// means the child failed.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        if (RunSelf("--start-up").empty()) {
            state.SkipWithError("the start-up process failed");
            return;
        }
    }
}

// Polls the event loop in 10 ms slices until the native window exists and is exposed. It then
// handles the pending events and paints once, so the first paint is included in the time.
void WaitUntilExposed(QWidget* window) {
    while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    window->repaint();
}

}  // namespace

// argv[2] is the board path, queued as the open dialog's answer before File > Open is chosen. An
// empty document afterwards means the open failed, so the exit code is 1.
int MeasureMemoryWithOpenBoard(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BenchWindow window(true);
    window.Platform().QueueFileChoice(Utf8ToUtf16(argv[2]));
    window.Main().mnFileOpen.UserChoose();
    window.Settle();
    if (window.Doc().IsEmpty()) {
        return 1;
    }
    std::printf("%ld %ld\n", StatusKilobytes("VmRSS"), StatusKilobytes("VmHWM"));
    return 0;
}

// Uses the real Qt platform services, the Japanese translations and the design font, so start-up
// does what the application itself does before the window shows.
int StartUpToShownWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallJapaneseQtTranslations(app);
    UseDesignUserInterfaceFont();
    Document document;
    QtPlatformServices platform;
    FormMain formMain(document, platform);
    FormView view(formMain, FormView::WindowKind::Main);
    platform.SetMainWindow(view.Window());
    formMain.Show();
    WaitUntilExposed(view.Window());
    std::printf("shown\n");
    return 0;
}

void RegisterProcessBenchmarks() {
    // One memory benchmark is registered per board size, L and XL. Each runs a single iteration
    // because each iteration is a whole child process.
    for (const BoardSize size : {BoardSize::L, BoardSize::XL}) {
        benchmark::RegisterBenchmark(
            (std::string("process/memory_open/") + BoardLabel(size)).c_str(),
            [size](benchmark::State& s) { Memory(s, size); })
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    // Seven repetitions of one launch each, reporting only the aggregates across them.
    benchmark::RegisterBenchmark("process/start_up", StartUp)
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace kavrel::bench
