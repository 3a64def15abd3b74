#include "budgetcase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "bonusrule.h"
#include "budget.h"
#include "parsenum.h"
#include "plan.h"
#include "planproperties.h"

namespace torvika {
namespace {

using Violations = std::vector<std::string>;

// How many counts or prices the scans try: enough to cover every answer of
// small inputs while each case stays quick.
constexpr int smallrange = 1000;

bool fits(const PlanInput& in, const PlanCase& c, double budget) {
    const PlanResult r = computeplan(in, c.settings, c.terms);
    const Plan* p = std::get_if<Plan>(&r);
    return p && p->first <= budget && p->later <= budget;
}

// The answer must fit, and no smaller count within the scan may.
void checkfewest(Violations& out, PlanInput in, const PlanCase& c, double budget) {
    const std::optional<Plan> plan = fewestpayments(in, c.settings, budget, c.terms);
    const std::optional<std::int16_t> fewest =
        plan ? std::optional(plan->input.count) : std::nullopt;
    const int end = std::min<int>(fewest ? *fewest - 1 : 32767, smallrange);
    if (fewest) {
        in.count = *fewest;
        if (*fewest < 1 || !fits(in, c, budget))
            out.push_back("fewest payments " + std::to_string(*fewest) + " do not fit");
    }
    for (int count = 1; count <= end; ++count) {
        in.count = static_cast<std::int16_t>(count);
        if (fits(in, c, budget)) {
            out.push_back(std::to_string(count) + " payments fit, fewest found " +
                          (fewest ? std::to_string(*fewest) : "none"));
            return;
        }
    }
}

// Later payments within the budget keep the amount paid by the ordinary
// payments below (budget + 100) × count, and with it ③ less the bonus
// additions: no price above that bound fits. Where the bound is small every
// price up to it is tried; elsewhere the prices just above the answer.
void checkhighest(Violations& out, PlanInput in, const PlanCase& c, double budget) {
    const std::optional<Plan> plan = highestprice(in, c.settings, budget, c.terms);
    const double highest = plan ? plan->input.price : 0;
    if (plan) {
        in.price = highest;
        if (highest != std::trunc(highest) || !fits(in, c, budget))
            out.push_back("highest price " + show(highest) + " does not fit");
    }
    const double bound = (budget + 100) * in.count +
                         std::max(in.bonusadd, 0.0) * bonuspayments(c.terms, in.count) + in.downpay;
    const bool whole = bound <= smallrange;
    const double from = whole ? 1 : highest + 1;
    const double to = whole ? bound + 1 : from + smallrange;
    if (!whole && !(plan && highest < 1e15)) return;
    for (double price = from; price <= to; ++price) {
        in.price = price;
        if (price > highest && fits(in, c, budget)) {
            out.push_back("price " + show(price) + " fits, highest found " +
                          (plan ? show(highest) : "none"));
            return;
        }
    }
}

}  // namespace

BudgetCase readbudgetcase(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    BudgetCase c;
    c.budget = parsenum(bytes.substr(0, end));
    c.plan =
        readplancase(end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1));
    return c;
}

std::vector<std::string> runbudgetcase(const BudgetCase& c) {
    const PlanInput in = readinput(c.plan.texts);
    Violations out;
    checkfewest(out, in, c.plan, c.budget);
    checkhighest(out, in, c.plan, c.budget);
    return out;
}

}  // namespace torvika
