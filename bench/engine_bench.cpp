// Cost of one calculation as the Calculate command runs it: reading the seven
// fields, the plan, the 17 figures of the result sheet and the report's bytes.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <variant>

#include "plan.h"
#include "planinput.h"
#include "render.h"
#include "report.h"

namespace {

using namespace torvika;

// A typical purchase: price, down payment, bonus addition, rate, 36 payments
// and the household's pay, so that every figure of the sheet is filled.
const InputTexts typical = {"1234567", "100000", "50000", "8.5", "36", "300000", "600000"};

Plan typicalplan() { return std::get<Plan>(computeplan(readinput(typical), {})); }

// The result sheet's 17 figures, in the order the Calculate command fills them.
std::array<std::string, 17> sheet(const Plan& p) {
    return {fmtyen(p.input.price),
            fmtyen(p.input.downpay),
            fmtyen(p.remain),
            fmtyen(p.fee),
            fmtyen(p.paytotal),
            fmtyen(p.insttotal),
            fmtyen(p.first),
            fmtyen(p.later),
            shortnum(p.bonuscount),
            fmtyen(p.input.bonusadd),
            shortnum(p.input.count - 1),
            fmtrate(p.feeratio * 100),
            fmtyen(p.annualpay),
            fmtyen(p.monthlyavg),
            fmtint(p.payratio),
            fmtyen(p.monthlyincome),
            fmtyen(p.annualincome)};
}

void readinput_seven(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readinput(typical));
}
BENCHMARK(readinput_seven);

void computeplan_effective(benchmark::State& state) {
    const PlanInput in = readinput(typical);
    for (auto _ : state) benchmark::DoNotOptimize(computeplan(in, {}));
}
BENCHMARK(computeplan_effective);

void computeplan_addon(benchmark::State& state) {
    const PlanInput in = readinput(typical);
    for (auto _ : state) benchmark::DoNotOptimize(computeplan(in, {1, 2}));
}
BENCHMARK(computeplan_addon);

// The customer's bonus months, 7月・12月, with the first payment three months
// after the contract.
void computeplan_chosen_months(benchmark::State& state) {
    const PlanInput in = readinput(typical);
    PaymentTerms terms = defaultterms({2026, 12, 13});
    terms.monthstofirst = 3;
    terms.bonusrule = BonusRule::chosenmonths;
    for (auto _ : state) benchmark::DoNotOptimize(computeplan(in, {}, terms));
}
BENCHMARK(computeplan_chosen_months);

void renderings_17(benchmark::State& state) {
    const Plan p = typicalplan();
    for (auto _ : state) benchmark::DoNotOptimize(sheet(p));
}
BENCHMARK(renderings_17);

void reportbytes_one(benchmark::State& state) {
    const Plan p = typicalplan();
    for (auto _ : state) benchmark::DoNotOptimize(reportbytes(p));
}
BENCHMARK(reportbytes_one);

// What the 2 µs budget is for: the plan and the figures of its sheet.
void plan_with_17_renderings(benchmark::State& state) {
    const PlanInput in = readinput(typical);
    for (auto _ : state) {
        const PlanResult r = computeplan(in, {});
        benchmark::DoNotOptimize(sheet(std::get<Plan>(r)));
    }
}
BENCHMARK(plan_with_17_renderings);

}  // namespace

BENCHMARK_MAIN();
