#pragma once

#include <QString>

#include "plan.h"

namespace torvika {

// An amount in a sentence: grouped like the sheet, but 0 is written, with 円.
QString yentext(double x);

// The inputs of a plan in one line, for the windows that show it in another
// form: 商品代金, 頭金, 支払回数 and 利率 with its method.
QString planline(const Plan& plan);

// 「2027年1月」.
QString monthtext(YearMonth month);

// The pay day and the bonus months in one line: 「毎月27日払い　ボーナス
// 7月・12月」, or 「… ボーナス 6回ごと」.
QString termsline(const PaymentTerms& terms);

// What a plan window says while there is no plan: before a calculation,
// after New and after a rejection.
QString noplanline();

}  // namespace torvika
