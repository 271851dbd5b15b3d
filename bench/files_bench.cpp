#include <benchmark/benchmark.h>

#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "large_document.h"
#include "model/unicode.h"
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

}  // namespace
}  // namespace kavrel::bench
