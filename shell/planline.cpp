/*
 * Formats a plan's inputs as one line of Japanese text: price and down payment in yen, the count,
 * and the rate with its method.
 */
#include "planline.h"

#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

QString yentext(double x) {
    const std::string text = fmtyen(x);
    // An empty formatted amount is shown as 0円.
    return (text.empty() ? u"0"_s : QString::fromStdString(text)) + u"円"_s;
}

QString planline(const Plan& p) {
    const QString method = p.method == RateMethod::addon ? u"アドオン"_s : u"実質年率"_s;
    return u"商品代金 %1　頭金 %2　支払回数 %3回　利率 %4％（%5）"_s.arg(
        yentext(p.input.price), yentext(p.input.downpay), QString::number(p.input.count),
        QString::fromStdString(fmtrate(p.input.rate)), method);
}

}  // namespace torvika
