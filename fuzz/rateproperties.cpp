#include "rateproperties.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "planproperties.h"
#include "quicktable.h"
#include "rates.h"

namespace torvika {
namespace {

using Violations = std::vector<std::string>;

bool rate(double x) { return std::isfinite(x) && x >= 0; }

void checkequivalent(Violations& out, const Plan& p) {
    const double f = p.feeratio;
    const int n = p.input.count;
    const double o = addonmonthlyrate(f, n);
    if (!rate(o)) {
        out.push_back("monthly rate for ratio " + show(f) + " is " + show(o));
        return;
    }
    // Below the smallest normal double the rate has fewer digits than the
    // ratio: each of its steps moves the ratio by (count + 1)/2 of the least
    // double.
    const double slack = 1e-9 * f + n * std::numeric_limits<double>::denorm_min();
    const double back = levelratio(o, n);
    if (!(std::fabs(back - f) <= slack))
        out.push_back("monthly rate " + show(o) + " gives ratio " + show(back) + ", not " +
                      show(f));
    // A step far above the solver's own error, in each direction.
    if (addonmonthlyrate(f * (1 - 1e-9), n) > o || addonmonthlyrate(f * (1 + 1e-9), n) < o)
        out.push_back("monthly rate falls as the ratio " + show(f) + " grows");
    if (!rate(effectiveannualrate(p))) out.push_back("実質年率 is " + show(effectiveannualrate(p)));
}

// The same payments with the contract made later, in the month before the
// first, are each due sooner after it and worth more at any rate, so the rate
// that prices them back to ③ is no lower, less the solver's own error and
// what the figures can tell: the payments and ③ are held to a double's
// digits, so a fee near the last of those digits gives its rate only roughly.
void checkdue(Violations& out, const Plan& p) {
    const double due = duerate(p);
    if (!rate(due)) out.push_back("the rate of the payments as due is " + show(due));
    if (!(p.fee > 0)) return;  // no fee, no rate to compare
    Plan nextmonth = p;
    const YearMonth before = paymentmonth(firstmonth(p.terms), 0);
    nextmonth.terms.contract = {before.year, before.month, 1};
    nextmonth.terms.monthstofirst = 1;
    const double sooner = duerate(nextmonth);
    const double resolution = 64 * std::numeric_limits<double>::epsilon() * p.remain / p.fee;
    if (!(due <= sooner * (1 + 1e-12 + resolution)))
        out.push_back("the rate of the payments as due " + show(due) + " exceeds " + show(sooner) +
                      " of the first payment a month after the contract");
}

void checkquicktable(Violations& out, const Plan& p, Settings settings) {
    for (const QuickRow& row : quicktable(p.input, settings, p.terms)) {
        PlanInput alone = p.input;
        alone.count = row.count;
        const PlanResult result = computeplan(alone, settings, p.terms);
        const std::string where = "早見表 row " + std::to_string(row.count);
        if (!(row.result == result)) out.push_back(where + " differs from its plan computed alone");
        const Plan* plan = std::get_if<Plan>(&result);
        if (row.effective != (plan ? effectiveannualrate(*plan) : 0) ||
            row.due != (plan ? duerate(*plan) : 0))
            out.push_back(where + " shows other rates than its plan's");
    }
}

}  // namespace

std::vector<std::string> rateviolations(const Plan& plan, Settings settings) {
    Violations out;
    checkequivalent(out, plan);
    checkdue(out, plan);
    checkquicktable(out, plan, settings);
    return out;
}

}  // namespace torvika
