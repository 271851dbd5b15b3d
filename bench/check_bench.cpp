#include <benchmark/benchmark.h>

#include "check/net_check.h"
#include "large_document.h"

namespace kavrel::bench {
namespace {

// The net check on the largest board: 10000 chips, 100000 pins, 10000 nets; each chip's last pin
// is unconnected, so the check also builds 10000 findings. Budget: 20 ms.
void BM_CheckDocument(benchmark::State& state) {
    const Document document = LargeDocument(10000, 10, 10000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckDocument(document));
    }
}
BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench
