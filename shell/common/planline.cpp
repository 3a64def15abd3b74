/*
 * Builds the Japanese one-line texts that the plan windows show, formatting figures through the
 * render helpers and filling them into fixed patterns.
 */
#include "planline.h"

#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The figure as fmtyenzero groups it, followed by 円.
QString yentext(double x) { return QString::fromStdString(fmtyenzero(x)) + u"円"_s; }

QString planline(const Plan& p) {
    return u"商品代金 %1　頭金 %2　支払回数 %3回　利率 %4％（%5）"_s.arg(
        yentext(p.input.price), yentext(p.input.downpay), QString::number(p.input.count),
        QString::fromStdString(fmtratetyped(p.input.rate)),
        QString::fromUtf8(methodname(p.method)));
}

// The month is not zero-padded: year 2027 and month 1 give 「2027年1月」.
QString monthtext(YearMonth month) { return u"%1年%2月"_s.arg(month.year).arg(month.month); }

QString termsline(const PaymentTerms& terms) {
    return u"%1払い　ボーナス %2"_s.arg(QString::fromStdString(paydaytext(terms)),
                                        QString::fromStdString(bonusmonthstext(terms)));
}

QString noplanline() { return u"計算結果がありません。入力を確かめて計算を実行してください。"_s; }

}  // namespace torvika
