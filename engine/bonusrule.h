#pragma once

namespace torvika {

// Which payments carry the bonus addition. Bonuses come twice a year, so
// every sixth monthly payment does. The plan's count of bonus payments, the
// schedule's rows and the quote's rate all ask here, so a plan with other
// bonus months changes this rule only.
constexpr int bonusspacing = 6;

// Whether payment k (from 1) carries the bonus addition.
constexpr bool bonuspayment(int k) { return k % bonusspacing == 0; }

// How many of count payments carry it.
constexpr int bonuspayments(int count) { return count / bonusspacing; }

// What one yen on every bonus payment of count is worth a month before the
// first payment, discounting each month by e^−l: Σ e^−k·l over those k.
double bonusvalue(int count, double l);

}  // namespace torvika
