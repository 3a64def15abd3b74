#pragma once

#include "terms.h"

namespace torvika {

// Which payments carry the bonus addition. Under 6回ごと every sixth monthly
// payment does; under 指定月 those falling in a chosen month. The plan's count
// of bonus payments, the schedule's rows, the rate of the payments as due and
// the budget solvers all ask here.

// Whether payment k (from 1) carries it.
bool bonuspayment(const PaymentTerms& terms, int k);

// How many of count payments carry it.
int bonuspayments(const PaymentTerms& terms, int count);

// What one yen on every bonus payment of count is worth a month before the
// first payment, discounting each month by e^−l: Σ e^−k·l over those k.
double bonusvalue(const PaymentTerms& terms, int count, double l);

// How evenly the bonus payments fall, for bounds on a count not yet tried:
// among the first n payments at least (n − spread) ÷ spacing and at most
// (n + spread) ÷ spacing carry the bonus. A rule that chose no month has
// none: an infinite spacing.
struct BonusDensity {
    double spacing;
    double spread;
};
BonusDensity bonusdensity(const PaymentTerms& terms);

}  // namespace torvika
