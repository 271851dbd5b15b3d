/*
 * Times building export files from the largest generated board (10000 chips of 16 pins on 10000
 * nets) and parsing a KiCad netlist built from that board. Each benchmark builds its input once
 * before the timed loop, so only the export or the parse is measured.
 */
#include <benchmark/benchmark.h>

#include "files/kicad_netlist_reader.h"
#include "large_document.h"
#include "textout/export_formats.h"

namespace kavrel::bench {
namespace {

// The largest document: 10000 chips of 16 pins on 10000 nets.
void BM_BuildExportFile(benchmark::State& state) {
    const Document document = LargeDocument(10000, 16, 10000);
    // The registered arguments are ExportFormat values cast to int, so casting back gives the
    // format to build.
    const auto format = static_cast<ExportFormat>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildExportFile(document, format));
    }
}
BENCHMARK(BM_BuildExportFile)
    ->Arg(static_cast<int>(ExportFormat::Kicad))
    ->Arg(static_cast<int>(ExportFormat::OrcadPcb2))
    ->Arg(static_cast<int>(ExportFormat::PadsPcb))
    ->Arg(static_cast<int>(ExportFormat::GedaPcb))
    ->Unit(benchmark::kMillisecond);

void BM_ParseKicadNetlist(benchmark::State& state) {
    const std::string bytes =
        BuildExportFile(LargeDocument(10000, 16, 10000), ExportFormat::Kicad).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseKicadNetlist(bytes));
    }
    // Throughput is iterations times the file's size in bytes, so the report shows parse speed in
    // bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseKicadNetlist)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench
