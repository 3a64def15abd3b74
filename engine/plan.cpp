#include "plan.h"

#include <cmath>

#include "figures.h"

namespace torvika {
namespace {

// Total paid on an equal-payment (元利均等) loan at monthly rate o over count
// months, divided by the amount lent, minus one. Where the formula cannot be
// evaluated (1 + o rounds to 1) or rounding takes it below zero, its limit as
// the rate goes to zero, 0, stands in, so the fee is never negative. A rate so
// high that the ratio overflows stays infinite rather than passing for no fee
// at all, and the plan is rejected like any other amount too large to compute.
double effectiveratio(double o, std::int16_t count) {
    if (1 + o == 1) return 0;
    const double n = count;
    const double ratio = n * o / (1 - std::pow(1 + o, -n)) - 1;
    return ratio < 0 ? 0 : ratio;
}

double roundfee(double x, Rounding round) {
    switch (round) {
        case Rounding::roundup:
            return std::trunc(x + 0.99999999);  // eight nines, not a true ceiling
        case Rounding::halfup:
            return std::trunc(x + 0.5);
        case Rounding::truncate:
            break;
    }
    return std::trunc(x);
}

// Every figure the sheet shows, and the bonus total hidden in the payments.
bool allfinite(const Plan& p) {
    for (const Figure& f : planfigures)
        if (!std::isfinite(f.value(p))) return false;
    return std::isfinite(p.bonustotal);
}

Rejection unsuitable() {
    return {RejectReason::unsuitable,
            "入力金額が不適切です\r商品代金が少なすぎる\r頭金、ボーナス額が多すぎる\r"
            "などの理由により処理できません"};
}

}  // namespace

PlanResult computeplan(const PlanInput& in, Settings settings) {
    Plan p;
    p.input = in;
    p.method = feemethod(settings);
    const double count = in.count;

    p.remain = in.price - in.downpay;
    const double o = in.rate / 12 / 100;
    // One bonus payment for every six monthly payments: bonuses come twice a year.
    p.bonuscount = in.bonusadd > 0 ? std::trunc(count / 6) : 0;
    p.bonustotal = in.bonusadd * p.bonuscount;

    if (in.price <= 0) return Rejection{RejectReason::price, "商品代金を正しく入力してください"};
    if (in.price < in.downpay) return Rejection{RejectReason::downpay, "頭金入力が多すぎます"};
    if (in.rate <= 0) return Rejection{RejectReason::rate, "利率を正しく入力してください"};
    if (in.count <= 0) return Rejection{RejectReason::count, "支払い回数を正しく入力してください"};
    // Less than one yen per payment once the bonus additions are taken off.
    if (p.remain - p.bonustotal < count) return unsuitable();

    p.feeratio = p.method == RateMethod::effective ? effectiveratio(o, in.count) : in.rate / 100;
    p.fee = roundfee(p.remain * p.feeratio, rounding(settings));
    p.paytotal = in.price + p.fee;
    p.insttotal = p.remain + p.fee;

    // Later payments are rounded down to hundreds; the first takes the
    // remainder. The bonus additions are paid on top of both.
    const double ordinary = p.remain - p.bonustotal + p.fee;
    p.later = std::trunc(ordinary / count / 100) * 100;
    p.first = ordinary - p.later * static_cast<double>(in.count - 1);

    p.monthlyavg = p.insttotal / count;
    p.annualpay = in.count < 12 ? p.insttotal : p.monthlyavg * 12;

    p.hasincome = in.monthlypay > 0 && in.bonuspay > 0;
    if (p.hasincome) {
        p.annualincome = in.monthlypay * 12 + in.bonuspay * 2;  // two bonuses a year
        p.monthlyincome = p.annualincome / 12;
        p.payratio = std::trunc(p.monthlyavg / p.monthlyincome * 100);
    }

    // Amounts so large (or inputs so odd) that a figure overflows or turns NaN
    // cannot make a plan either.
    if (!allfinite(p)) return unsuitable();
    return p;
}

}  // namespace torvika
