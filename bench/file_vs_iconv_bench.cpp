// Open, import, save and export of the boards' files next to `iconv -f CP932 -t UTF-8` of the
// same file as a whole process, in one run: the files' goal is a few times the cost of decoding.
// The file functions in this process, and kavrel-cli's import and export as whole processes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <string_view>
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

// Runs a program as a whole process with its standard output thrown away; its CPU time (user and
// system, in seconds), or a negative value when it failed.
double RunProcess(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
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

// Runs the process once per iteration; its own CPU time is the counter `counter` (this
// process's CPU column only counts the waiting).
void Process(benchmark::State& state, const std::vector<std::string>& arguments,
             const char* counter) {
    double cpu = 0.0;
    for (auto _ : state) {
        const double used = RunProcess(arguments);
        if (used < 0.0) {
            state.SkipWithError((arguments[0] + " failed").c_str());
            return;
        }
        cpu += used;
    }
    state.counters[counter] = 1e3 * cpu / static_cast<double>(state.iterations());
}

// `iconv -f CP932 -t UTF-8 path`, the measure of the files' goal.
void Iconv(benchmark::State& state, const std::u16string& path) {
    Process(state, {"iconv", "-f", "CP932", "-t", "UTF-8", Utf16ToUtf8(path)}, "iconv_cpu_ms");
}

// kavrel-cli of this build: beside this program's folder, as the build tree has it.
std::string CliProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path cli = self.parent_path().parent_path() / "src/cli/kavrel-cli";
    return std::filesystem::exists(cli, error) ? cli.string() : std::string();
}

// A whole kavrel-cli process: `command` of `input` into a scratch file.
void Cli(benchmark::State& state, const char* command, const std::u16string& input,
         std::u16string_view output) {
    const std::string program = CliProgram();
    if (program.empty()) {
        state.SkipWithError("kavrel-cli is not built (ninja -C build-release kavrel-cli)");
        return;
    }
    Process(state,
            {program, command, Utf16ToUtf8(input), "-o",
             Utf16ToUtf8(BenchFiles::Get().ScratchPath(output))},
            "cli_cpu_ms");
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
        // Whole processes: .NET -> .KVR and .KVR -> .NET (and .NCP) through kavrel-cli, next to
        // iconv of the same input above.
        Register("file/cli_import_NET/" + board, [size](benchmark::State& s) {
            Cli(s, "import", BenchFiles::Get().NetlistPath(size), u"cli.KVR");
        });
        Register("file/cli_export_KVR/" + board, [size](benchmark::State& s) {
            Cli(s, "export", BenchFiles::Get().ProjectPath(size), u"cli.NET");
        });
    }
}

}  // namespace kavrel::bench
