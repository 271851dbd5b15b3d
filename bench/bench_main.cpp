// kavrel_bench: Google Benchmark with a QApplication on the offscreen platform, so the commands
// can also run through the Qt widgets. Filter with --benchmark_filter as usual, e.g.
//   kavrel_bench --benchmark_filter='cmd/.*/L/all/headless' --repetitions=3
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "process_bench.h"

int main(int argc, char* argv[]) {
    // The widgets need no display: they are painted into memory.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::string_view(argv[1]) == "--measure-memory") {
        return kavrel::bench::MeasureMemoryWithOpenBoard(argc, argv);
    }
    if (argc == 2 && std::string_view(argv[1]) == "--start-up") {
        return kavrel::bench::StartUpToShownWindow(argc, argv);
    }
    // --repetitions=N: samples per command (5 unless given); the medians are reported.
    int repetitions = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--repetitions=")) {
            repetitions = std::max(1, std::atoi(argv[i] + argument.find('=') + 1));
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    }
    QApplication app(argc, argv);
    kavrel::bench::RegisterCommandBenchmarks(repetitions);
    kavrel::bench::RegisterFileBenchmarks();
    kavrel::bench::RegisterProcessBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
