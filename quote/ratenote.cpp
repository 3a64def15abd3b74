#include "ratenote.h"

#include <QStringList>

#include "rates.h"
#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// What makes the payments as due cost more or less than the rate typed:
// money paid earlier or later than level payments a month apart would be.
// A single payment is all paid on one day, bonus or not.
QStringList causes(const Plan& plan) {
    QStringList found;
    if (plan.input.count > 1 && plan.bonuscount > 0 && plan.input.bonusadd > 0)
        found << u"ボーナス月のご加算"_s;
    if (plan.input.count > 1)
        found << u"2回目以降のお支払いの100円単位への調整と初回での端数のお支払い"_s;
    if (plan.terms.monthstofirst > 1) found << u"翌々月以降からのお支払い開始"_s;
    if (found.isEmpty()) found << u"手数料の1円未満の端数処理"_s;
    return found;
}

}  // namespace

QString ratenote(const Plan& plan) {
    if (fmtpercent2(plan.input.rate) == fmtpercent2(duerate(plan))) return {};
    if (plan.method == RateMethod::addon)
        return u"※アドオン方式の利率はお支払い期間全体で残金に一度かかる手数料の割合で、"
               u"年あたりの実質年率とは異なります。"_s;
    return u"※実質年率は実際のお支払い額と日程から計算しており、%1により、"
           u"手数料計算の利率と異なります。"_s.arg(causes(plan).join(u"、"_s));
}

}  // namespace torvika
