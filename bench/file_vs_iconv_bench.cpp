// Open, import, save and export of the boards' files next to `iconv -f CP932 -t UTF-8` of the
// same file as a whole process, in one run: the files' goal is a few times the cost of decoding.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "bench_board.h"
#include "bench_files.h"
#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/unicode.h"
#include "textout/export_files.h"
#include "textout/netlist_text.h"

extern char** environ;

namespace kavrel::bench {

namespace {

constexpr int kRepetitions = 7;

// Runs `iconv -f CP932 -t UTF-8 path` with its output thrown away; its CPU time (user and
// system, in seconds), or a negative value when it failed.
double RunIconv(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments = {"iconv", "-f", "CP932", "-t", "UTF-8", path};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "iconv", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The whole iconv process; its own CPU time is the counter iconv_cpu_ms (this process's CPU
// column only counts the waiting).
void Iconv(benchmark::State& state, std::u16string path) {
    const std::string file = Utf16ToUtf8(path);
    double cpu = 0.0;
    for (auto _ : state) {
        const double used = RunIconv(file);
        if (used < 0.0) {
            state.SkipWithError("iconv failed");
            return;
        }
        cpu += used;
    }
    state.counters["iconv_cpu_ms"] = 1e3 * cpu / static_cast<double>(state.iterations());
}

void Open(benchmark::State& state, BoardSize size) {
    const std::u16string path = BenchFiles::Get().ProjectPath(size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadProjectFile(path));
    }
}

void Import(benchmark::State& state, BoardSize size) {
    const std::u16string path = BenchFiles::Get().NetlistPath(size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadNetlistFile(path));
    }
}

void Save(benchmark::State& state, BoardSize size, bool japaneseNames) {
    const Document board = japaneseNames ? BenchBoard(size, true) : SharedBoard(size);
    const std::u16string path = BenchFiles::Get().ScratchPath(u"save.KVR");
    for (auto _ : state) {
        if (WriteProjectFile(board, path)) {
            state.SkipWithError("save failed");
            return;
        }
    }
}

void Export(benchmark::State& state, BoardSize size) {
    const Document& board = SharedBoard(size);
    const std::string path = Utf16ToUtf8(BenchFiles::Get().ScratchPath(u"export.NET"));
    for (auto _ : state) {
        const std::u16string text = BuildNetlistText(board, NetlistForm::DkStandard);
        if (WriteNetlistFiles(board, text, NetlistForm::DkStandard, path)) {
            state.SkipWithError("export failed");
            return;
        }
    }
}

template <typename Function>
void Register(const std::string& name, Function function) {
    benchmark::RegisterBenchmark(name.c_str(), function)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterFileBenchmarks() {
    for (const BoardSize size : {BoardSize::L, BoardSize::XL}) {
        const std::string board = BoardLabel(size);
        Register("file/open_KVR/" + board, [size](benchmark::State& s) { Open(s, size); });
        Register("file/iconv_KVR/" + board,
                 [size](benchmark::State& s) { Iconv(s, BenchFiles::Get().ProjectPath(size)); });
        Register("file/import_NET/" + board, [size](benchmark::State& s) { Import(s, size); });
        Register("file/export_NET/" + board, [size](benchmark::State& s) { Export(s, size); });
        Register("file/iconv_NET/" + board,
                 [size](benchmark::State& s) { Iconv(s, BenchFiles::Get().NetlistPath(size)); });
        Register("file/save_KVR/" + board, [size](benchmark::State& s) { Save(s, size, false); });
        Register("file/save_KVR_japanese/" + board,
                 [size](benchmark::State& s) { Save(s, size, true); });
        Register("file/iconv_KVR_japanese/" + board, [size](benchmark::State& s) {
            Iconv(s, BenchFiles::Get().ProjectPath(size, true));
        });
    }
}

}  // namespace kavrel::bench
