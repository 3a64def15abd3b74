#include "rates.h"

#include <algorithm>
#include <cmath>

#include "bonusrule.h"

namespace torvika {
namespace {

// Below this monthly rate the fee ratio is (count + 1)/2 · o to every digit a
// double holds (the next term is (count − 1)·o/6 of it), and the squares the
// exact form needs would underflow.
constexpr double tinyrate = 1e-100;

// o − ln(1 + o) for o ≥ 0. For small o the difference cancels, so the series
// o²/2 − o³/3 + o⁴/4 − … gives it instead.
double log1pgap(double o) {
    if (o > 0.25) return o - std::log1p(o);
    double sum = 0, power = -o;
    for (int k = 2; k < 64; ++k) {
        power *= -o;
        const double term = power / k;
        sum += term;
        if (std::fabs(term) <= 1e-17 * sum) break;
    }
    return sum;
}

// e^x − 1 − x. For small x the difference cancels, so the series
// x²/2! + x³/3! + … gives it instead.
double expm1gap(double x) {
    if (std::fabs(x) >= 1) return std::expm1(x) - x;
    double sum = 0, term = x;
    for (int k = 2; k < 32; ++k) {
        term *= x / k;
        sum += term;
        if (std::fabs(term) <= 1e-17 * std::fabs(sum)) break;
    }
    return sum;
}

// The derivative of levelratio in o: count·N ÷ D², with D = 1 − (1 + o)^−count
// and N = 1 − (1 + (count + 1)·o)·(1 + o)^−(count + 1), N kept free of
// cancellation the same way.
double levelslope(double o, int count) {
    const double n = count;
    if (o < tinyrate) return (n + 1) / 2;
    const double l = std::log1p(o);
    const double paid = -std::expm1(-n * l);
    const double y = (n + 1) * l;
    const double rest = y < 1 ? std::exp(-y) * (expm1gap(y) - (n + 1) * log1pgap(o))
                              : 1 - (1 + (n + 1) * o) * std::exp(-y);
    return n * rest / (paid * paid);
}

// What the plan's payments are worth at the contract, at monthly rate r > 0:
// the first payment's excess over the later ones, the later payments as a
// level annuity over every month, and the bonus additions on the bonus
// payments, all worth so much a month before the first payment, discounted
// over the months between the contract and that one.
double presentvalue(const Plan& p, double r) {
    const double l = std::log1p(r);
    const double n = p.input.count;
    double value = (p.first - p.later) * std::exp(-l) + p.later * (-std::expm1(-n * l) / r);
    if (p.bonuscount > 0) value += p.input.bonusadd * bonusvalue(p.terms, p.input.count, l);
    return value * std::exp(-(p.terms.monthstofirst - 1) * l);
}

}  // namespace

double plainlevelratio(double o, int count) {
    if (1 + o == 1) return 0;
    const double n = count;
    const double ratio = n * o / (1 - std::pow(1 + o, -n)) - 1;
    return ratio < 0 ? 0 : ratio;
}

double levelratio(double o, int count) {
    const double n = count;
    if (o < tinyrate) return (n + 1) / 2 * o;
    // count·o − D, with D = 1 − (1 + o)^−count = 1 − e^−x, written as
    // count·(o − l) + (e^−x − 1 + x): two terms that are never negative.
    const double l = std::log1p(o);
    const double x = n * l;
    return (n * log1pgap(o) + expm1gap(-x)) / -std::expm1(-x);
}

double addonmonthlyrate(double feeratio, int count) {
    const double f = feeratio;
    if (!(f > 0)) return 0;
    if (count == 1) return f;
    const double n = count;
    // levelratio(o) ≤ count·o (Bernoulli), so the rate is at least f/count.
    // The ratio is convex with slope (count + 1)/2 at 0, and it exceeds
    // count·o − 1: each of these bounds the rate from above.
    double lo = f / n;
    double hi = std::min(2 * (f / (n + 1)), (f + 1) / n);
    // Newton from above moves down the convex curve without overshooting;
    // bisection takes over should rounding throw a step out of the bracket.
    double o = hi;
    for (int i = 0; i < 100 && hi - lo > 1e-15 * hi; ++i) {
        const double excess = levelratio(o, count) - f;
        if (excess == 0) return o;
        (excess < 0 ? lo : hi) = o;
        double next = o - excess / levelslope(o, count);
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        const bool settled = std::fabs(next - o) <= 1e-14 * next;
        o = next;
        if (settled) break;
    }
    return o;
}

double effectiveannualrate(const Plan& plan) {
    if (plan.method == RateMethod::effective) return plan.input.rate;
    return 1200 * addonmonthlyrate(plan.feeratio, plan.input.count);
}

double feeper100(const Plan& plan) { return plan.feeratio * 100; }

double duerate(const Plan& p) {
    if (!(p.fee > 0)) return 0;
    // All the payments (③ + ④) made a month after the contract would earn
    // fee ÷ ③ in that month; all made at the last payment, its root of that
    // many months. The rate lies between, as the first payment comes a month
    // after the contract or later, and the payments' value falls as the rate
    // rises.
    const double q = p.fee / p.remain;
    const int lastdue = p.terms.monthstofirst + p.input.count - 1;
    double lo = std::expm1(std::log1p(q) / lastdue), hi = q;
    for (int i = 0; i < 200 && hi - lo > 1e-14 * hi; ++i) {
        const double mid = std::sqrt(lo) * std::sqrt(hi);
        (presentvalue(p, mid) > p.remain ? lo : hi) = mid;
    }
    return 1200 * (lo + (hi - lo) / 2);
}

}  // namespace torvika
