#include "bonusrule.h"

#include <cmath>
#include <limits>

namespace torvika {
namespace {

constexpr int everysixth = 6;

// The first payment falling in bonus month i of 指定月; every twelfth after
// it falls there too.
int firstinmonth(const PaymentTerms& terms, int i) {
    const int month = firstmonth(terms).month;
    return (terms.bonusmonths[i] - month + 12) % 12 + 1;
}

// How many of count payments, from payment first on every spacing, there are.
int everyfrom(int first, int spacing, int count) {
    return count < first ? 0 : (count - first) / spacing + 1;
}

// Σ e^−k·l over times payments from payment first on every spacing: a
// geometric series summed in closed form.
double seriesvalue(double first, double spacing, int times, double l) {
    return std::exp(-first * l) * (std::expm1(-spacing * times * l) / std::expm1(-spacing * l));
}

int chosencount(const PaymentTerms& terms) { return ownmonth(terms, 0) + ownmonth(terms, 1); }

}  // namespace

bool bonuspayment(const PaymentTerms& terms, int k) {
    if (terms.bonusrule == BonusRule::everysixth) return k % everysixth == 0;
    const int month = paymentmonth(firstmonth(terms), k).month;
    for (int i = 0; i < 2; ++i)
        if (ownmonth(terms, i) && terms.bonusmonths[i] == month) return true;
    return false;
}

int bonuspayments(const PaymentTerms& terms, int count) {
    if (terms.bonusrule == BonusRule::everysixth) return count / everysixth;
    int payments = 0;
    for (int i = 0; i < 2; ++i)
        if (ownmonth(terms, i)) payments += everyfrom(firstinmonth(terms, i), 12, count);
    return payments;
}

double bonusvalue(const PaymentTerms& terms, int count, double l) {
    if (terms.bonusrule == BonusRule::everysixth)
        return seriesvalue(everysixth, everysixth, count / everysixth, l);
    double value = 0;
    for (int i = 0; i < 2; ++i) {
        if (!ownmonth(terms, i)) continue;
        const int first = firstinmonth(terms, i);
        const int times = everyfrom(first, 12, count);
        if (times > 0) value += seriesvalue(first, 12, times, l);
    }
    return value;
}

// 6回ごと gives ⌊n ÷ 6⌋; each chosen month one in every 12 payments, give or
// take one, so between m·⌊n ÷ 12⌋ and m·⌈n ÷ 12⌉ for m months.
BonusDensity bonusdensity(const PaymentTerms& terms) {
    if (terms.bonusrule == BonusRule::everysixth) return {everysixth, everysixth - 1};
    const int months = chosencount(terms);
    if (months == 0) return {std::numeric_limits<double>::infinity(), 0};
    return {12.0 / months, 11};
}

}  // namespace torvika
