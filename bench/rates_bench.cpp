// Cost of the questions asked of one quote beyond Calculate: the 回数別早見表
// (every quoted count's plan with both its rates) and the highest price within
// a monthly budget over the most payments a plan can have.

#include <benchmark/benchmark.h>

#include "budget.h"
#include "planinput.h"
#include "quicktable.h"

namespace {

using namespace torvika;

// The typical purchase of the engine benchmark, its count among the quoted
// ones or not.
const PlanInput typical = {1234567, 100000, 50000, 8.5, 36, 300000, 600000};

void quicktable_effective(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(quicktable(typical, {}));
}
BENCHMARK(quicktable_effective)->Unit(benchmark::kMicrosecond);

void quicktable_chosen_months(benchmark::State& state) {
    PaymentTerms terms = defaultterms({2026, 12, 13});
    terms.monthstofirst = 3;
    terms.bonusrule = BonusRule::chosenmonths;
    for (auto _ : state) benchmark::DoNotOptimize(quicktable(typical, {}, terms));
}
BENCHMARK(quicktable_chosen_months)->Unit(benchmark::kMicrosecond);

void quicktable_addon_own_count(benchmark::State& state) {
    PlanInput in = typical;
    in.count = 7;
    for (auto _ : state) benchmark::DoNotOptimize(quicktable(in, {1, 2}));
}
BENCHMARK(quicktable_addon_own_count)->Unit(benchmark::kMicrosecond);

// 32,767 payments at 15 % and 10,000 yen a month.
void highestprice_most_payments(benchmark::State& state) {
    const PlanInput in = {0, 0, 0, 15, 32767, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(highestprice(in, {}, 10000));
}
BENCHMARK(highestprice_most_payments)->Unit(benchmark::kMicrosecond);

void highestprice_most_payments_addon_bonus(benchmark::State& state) {
    const PlanInput in = {0, 100000, 20000, 8, 32767, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(highestprice(in, {1, 1}, 10000));
}
BENCHMARK(highestprice_most_payments_addon_bonus)->Unit(benchmark::kMicrosecond);

// The count search's worst: no count fits, so every one is tried.
void fewestpayments_none_fits(benchmark::State& state) {
    const PlanInput in = {1000000, 0, 0, 15, 12, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(fewestpayments(in, {}, 12000));
}
BENCHMARK(fewestpayments_none_fits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
