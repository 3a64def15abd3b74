#include "plan.h"

#include <cmath>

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

double roundfee(double x, int roundmode) {
    switch (roundmode) {
        case 1:
            return std::trunc(x + 0.99999999);  // eight nines, not a true ceiling
        case 2:
            return std::trunc(x + 0.5);
        default:
            return std::trunc(x);
    }
}

bool allfinite(const Plan& p) {
    for (double v :
         {p.remain, p.bonustotal, p.feeratio, p.fee, p.paytotal, p.insttotal, p.later, p.first,
          p.monthlyavg, p.annualpay, p.annualincome, p.monthlyincome, p.payratio}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

const char* const unsuitable =
    "入力金額が不適切です\r商品代金が少なすぎる\r頭金、ボーナス額が多すぎる\r"
    "などの理由により処理できません";

}  // namespace

PlanResult computeplan(const PlanInput& in, int ratemode, int roundmode) {
    Plan p;
    p.input = in;
    const double count = in.count;

    p.remain = in.price - in.downpay;
    const double o = in.rate / 12 / 100;
    // One bonus payment for every six monthly payments: bonuses come twice a year.
    p.bonuscount = in.bonusadd > 0 ? std::trunc(count / 6) : 0;
    p.bonustotal = in.bonusadd * p.bonuscount;

    if (in.price <= 0) return Rejection{"商品代金を正しく入力してください"};
    if (in.price < in.downpay) return Rejection{"頭金入力が多すぎます"};
    if (in.rate <= 0) return Rejection{"利率を正しく入力してください"};
    if (in.count <= 0) return Rejection{"支払い回数を正しく入力してください"};
    // Less than one yen per payment once the bonus additions are taken off.
    if (p.remain - p.bonustotal < count) return Rejection{unsuitable};

    p.feeratio = ratemode == 0 ? effectiveratio(o, in.count) : in.rate / 100;
    p.fee = roundfee(p.remain * p.feeratio, roundmode);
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
    if (!allfinite(p)) return Rejection{unsuitable};
    return p;
}

}  // namespace torvika
