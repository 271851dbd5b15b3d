#include <malloc.h>

#include <benchmark/benchmark.h>

#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "large_document.h"
#include "model/unicode.h"
#include "peak_memory.h"
#include "textout/netlist_text.h"

namespace kavrel::bench {
namespace {

void BM_EncodeProjectFile(benchmark::State& state) {
    const Document document = LargeDocument(10000, 16, 10000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeProjectFile(document));
    }
}
BENCHMARK(BM_EncodeProjectFile)->Unit(benchmark::kMillisecond);

void BM_ParseProjectFile(benchmark::State& state) {
    const std::string bytes = EncodeProjectFile(LargeDocument(10000, 16, 10000)).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseProjectFile(bytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseProjectFile)->Unit(benchmark::kMillisecond);

void BM_BuildNetlistText(benchmark::State& state) {
    const Document document = LargeDocument(10000, 16, 10000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildNetlistText(document, NetlistForm::DkStandard));
    }
}
BENCHMARK(BM_BuildNetlistText)->Unit(benchmark::kMillisecond);

void BM_ParseNetlist(benchmark::State& state) {
    const std::u16string text =
        BuildNetlistText(LargeDocument(10000, 16, 10000), NetlistForm::DkStandard);
    const std::string bytes = Utf16ToUtf8(text);  // ASCII only, so UTF-8 equals CP932 here
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseNetlist(bytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseNetlist)->Unit(benchmark::kMillisecond);

// Reading a file costs a few bytes per byte beyond the document it builds: the file's bytes, and
// the text of one line or one netlist block at a time. Counters: the peak memory while reading
// per byte of file, for files that build next to nothing (line breaks) and for a large board.
// Measured once before the timed runs, with the memory freed so far given back to the system, so
// that the reading cannot reuse memory an earlier run left behind. The file's own bytes, which
// reading a file also holds, are not in the figure: add 1 for them.
void ReportPeak(benchmark::State& state, const std::string& bytes,
                FileResult<Document> (*parse)(std::string_view)) {
    ::malloc_trim(0);
    const PeakMemory peak;
    const FileResult<Document> read = parse(bytes);
    const auto size = static_cast<double>(bytes.size());
    // What stays in use is (about) the document; the rest of the peak is the reading's own.
    state.counters["peak_bytes_per_file_byte"] = static_cast<double>(peak.Rise()) / size;
    state.counters["document_bytes_per_file_byte"] = static_cast<double>(peak.InUse()) / size;
    benchmark::DoNotOptimize(read);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_ReadFileOfLineBreaks(benchmark::State& state) {
    const bool netlist = state.range(0) != 0;
    const std::string bytes(size_t{50} * 1000 * 1000, '\r');
    const auto parse = netlist ? ParseNetlist : ParseProjectFile;
    ReportPeak(state, bytes, parse);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(bytes));
    }
}
BENCHMARK(BM_ReadFileOfLineBreaks)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"netlist"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One netlist block over a million short lines: the block's text and its line positions.
void BM_ReadNetlistBlockOfShortLines(benchmark::State& state) {
    std::string bytes = "N[";
    for (int i = 0; i < 1000000; ++i) {
        bytes += "U1-" + std::to_string(i % 30000 + 1) + ",\r";
    }
    bytes += "U1-1]\r\n";
    ReportPeak(state, bytes, ParseNetlist);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseNetlist(bytes));
    }
}
BENCHMARK(BM_ReadNetlistBlockOfShortLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadLargeBoardPeak(benchmark::State& state) {
    const bool netlist = state.range(0) != 0;
    const Document document = LargeDocument(10000, 16, 10000);
    const std::string bytes = netlist
                                  ? Utf16ToUtf8(BuildNetlistText(document, NetlistForm::DkStandard))
                                  : EncodeProjectFile(document).value();
    const auto parse = netlist ? ParseNetlist : ParseProjectFile;
    ReportPeak(state, bytes, parse);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(bytes));
    }
}
BENCHMARK(BM_ReadLargeBoardPeak)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"netlist"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench
