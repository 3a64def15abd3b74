#pragma once

#include "plan.h"

namespace torvika {

// The 実質年率 behind a quote, for comparing plans across the two rate methods.
// Rates are monthly fractions inside and annual percentages (1200 × the
// monthly rate) outside, as the statutory formula computes them.

// The monthly rate of an annual rate in percent.
inline double monthlyrate(double annualpercent) { return annualpercent / 12 / 100; }

// What an equal-payment (元利均等) loan at monthly rate o over count payments
// costs in fees, as a fraction of the amount lent: count·o ÷ (1 − (1 + o)^−count)
// − 1. It comes in two forms, which agree but for the last digits.
//
// plainlevelratio is the formula as written, and the 分割払手数料 of the
// effective method is computed with it: the sheet's figures, the report and
// every saved quote have always followed its rounding, so the fee keeps it.
// Where 1 + o rounds to 1 it gives its limit, 0; it is never negative, and
// stays infinite where it overflows, so such a plan is refused rather than
// passing for one with no fee.
double plainlevelratio(double o, int count);

// levelratio keeps every digit for every o ≥ 0, however small, where the
// plain formula's subtraction of one loses them for small rates. The rate
// comparisons, which invert it, need those digits.
double levelratio(double o, int count);

// The monthly rate o ≥ 0 at which such a loan costs feeratio: the inverse of
// levelratio, to about 1e−15 relative, for count 1…32,767 and every finite
// feeratio ≥ 0. A fee ratio of 0 gives 0, one payment gives the ratio itself.
double addonmonthlyrate(double feeratio, int count);

// The 実質年率 the plan's rate method stands for, in percent: the rate typed
// for the effective method, the equivalent of the fee ratio for the add-on.
double effectiveannualrate(const Plan& plan);

// 100円当たり手数料: the fee on every 100 yen financed, before the fee is rounded.
double feeper100(const Plan& plan);

// The 実質年率 of the payments as due, in percent: the first payment with its
// remainder, the later ones and the bonus additions, payment k paid
// monthstofirst + k − 1 months after the contract, discounted back to ③ at
// the monthly rate r; 1200 × r. It differs from the rate typed because the
// fee is rounded, the payments are not level and the first may come later
// than a month after the contract. A plan without a fee gives 0. The terms
// put the first payment 1 to 12 months after the contract month.
double duerate(const Plan& plan);

}  // namespace torvika
