#include "plan.h"

#include <algorithm>
#include <cmath>

#include "bonusrule.h"
#include "figures.h"
#include "rates.h"

namespace torvika {
namespace {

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

// Every figure the sheet shows, the bonus total hidden in the payments, and
// the annual rates the 早見表 and the quote state: 1200 times a monthly rate
// that is at most the fee over ③ (before or after its rounding).
bool allfinite(const Plan& p) {
    for (const Figure& f : planfigures)
        if (!std::isfinite(f.value(p))) return false;
    return std::isfinite(p.bonustotal) &&
           std::isfinite(1200 * std::max(p.feeratio, p.fee / p.remain));
}

Rejection unsuitable(RejectReason cause) {
    return {cause,
            "入力金額が不適切です\r商品代金が少なすぎる\r頭金、ボーナス額が多すぎる\r"
            "などの理由により処理できません"};
}

}  // namespace

PlanResult computeplan(const PlanInput& in, Settings settings, const PaymentTerms& terms) {
    Plan p;
    p.input = in;
    p.terms = terms;
    p.method = feemethod(settings);
    const double count = in.count;

    p.remain = in.price - in.downpay;
    p.bonuscount = in.bonusadd > 0 ? bonuspayments(terms, in.count) : 0;
    p.bonustotal = in.bonusadd * p.bonuscount;

    if (in.price <= 0) return Rejection{RejectReason::price, "商品代金を正しく入力してください"};
    if (in.price < in.downpay) return Rejection{RejectReason::downpay, "頭金入力が多すぎます"};
    if (in.rate <= 0) return Rejection{RejectReason::rate, "利率を正しく入力してください"};
    if (in.count <= 0) return Rejection{RejectReason::count, "支払い回数を正しく入力してください"};
    // Less than one yen per payment once the bonus additions are taken off:
    // too many payments for the amount financed, or, where it would do
    // without them, bonus additions that pay off nearly all of it.
    if (p.remain - p.bonustotal < count) {
        return unsuitable(p.remain < count ? RejectReason::remaintoosmall
                                           : RejectReason::bonustoolarge);
    }

    p.feeratio = p.method == RateMethod::effective ? plainlevelratio(monthlyrate(in.rate), in.count)
                                                   : in.rate / 100;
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
    if (!allfinite(p)) return unsuitable(RejectReason::toolarge);
    return p;
}

}  // namespace torvika
