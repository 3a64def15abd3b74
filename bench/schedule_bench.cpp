// Cost of the お支払い予定表 of the longest plan a count allows: 32,767
// payments, under both ways of sharing the fee, and its CSV.

#include <benchmark/benchmark.h>

#include <variant>

#include "csv.h"
#include "plan.h"
#include "schedule.h"

namespace {

using namespace torvika;

// A large purchase over the most payments, with a bonus addition so that
// the bonus months are placed too.
Plan longestplan(Settings settings) {
    return std::get<Plan>(computeplan({500000000, 0, 10000, 8.5, 32767}, settings));
}

void computeschedule_effective(benchmark::State& state) {
    const Plan p = longestplan({0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(computeschedule(p));
}
BENCHMARK(computeschedule_effective)->Unit(benchmark::kMillisecond);

void computeschedule_addon(benchmark::State& state) {
    const Plan p = longestplan({1, 0});
    for (auto _ : state) benchmark::DoNotOptimize(computeschedule(p));
}
BENCHMARK(computeschedule_addon)->Unit(benchmark::kMillisecond);

void schedulecsv_longest(benchmark::State& state) {
    const auto rows = computeschedule(longestplan({0, 0}));
    for (auto _ : state) benchmark::DoNotOptimize(schedulecsv(rows, {2027, 1}));
}
BENCHMARK(schedulecsv_longest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
