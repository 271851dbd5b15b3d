#include <benchmark/benchmark.h>

#include <algorithm>

#include "large_document.h"
#include "model/net_operations.h"
#include "model/net_pin_count.h"

namespace kavrel::bench {
namespace {

// Every count a full refresh of both lists needs, in one walk.
void BM_PinCountsForRefresh(benchmark::State& state) {
    const Document document = LargeDocument(10000, 16, 10000);
    for (auto _ : state) {
        const PinCounts counts(document);
        int64_t sum = counts.Connected() + counts.Total();
        for (int32_t k = 1; k <= document.NetCount(); ++k) {
            sum += counts.OnNetNamed(document.NetAt(k).Name);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PinCountsForRefresh)->Unit(benchmark::kMillisecond);

// The same net-row counts one CountNetPins walk per net, as a naive refresh would; on a tenth of
// the board, since the cost grows with nets times pins.
void BM_CountNetPinsPerNetRow(benchmark::State& state) {
    const Document document = LargeDocument(1000, 16, 1000);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t k = 1; k <= document.NetCount(); ++k) {
            sum += CountNetPins(document, EntryRef::Position(k));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CountNetPinsPerNetRow)->Unit(benchmark::kMillisecond);

void BM_PinCountsTenthBoard(benchmark::State& state) {
    const Document document = LargeDocument(1000, 16, 1000);
    for (auto _ : state) {
        const PinCounts counts(document);
        int64_t sum = 0;
        for (int32_t k = 1; k <= document.NetCount(); ++k) {
            sum += counts.OnNetNamed(document.NetAt(k).Name);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PinCountsTenthBoard)->Unit(benchmark::kMillisecond);

void BM_SortNetsReversed(benchmark::State& state) {
    Document document = LargeDocument(0, 0, 10000);
    for (auto _ : state) {
        state.PauseTiming();
        std::reverse(document.Nets.begin(), document.Nets.end());
        state.ResumeTiming();
        SortNets(document);
    }
}
BENCHMARK(BM_SortNetsReversed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench
