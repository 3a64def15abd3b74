#include "schedule.h"

#include <algorithm>
#include <cmath>

#include "bonusrule.h"
#include "rates.h"

namespace torvika {
namespace {

// What each payment's share of the fee is proportional to. The add-on method
// uses the sum of the digits (7・8分法): n − k + 1 for payment k. The
// effective-rate method earns the fee on the declining balance of a
// level-payment loan: before payment k a loan of 1 still owes
// (1 − v^m) ÷ (1 − v^n), v = 1 ÷ (1 + o), m = n − k + 1. The divisor is the
// same for every payment and cancels in the shares, so 1 − v^m is kept,
// computed so that a small rate keeps its digits. When 1 + o rounds to 1 the
// balance is its limit, m ÷ n, and the digits' weights stand in.
std::vector<double> feeweights(const Plan& p) {
    const int n = p.input.count;
    const double o = monthlyrate(p.input.rate);
    const bool declining = p.method == RateMethod::effective && 1 + o != 1;
    const double logv = declining ? -std::log1p(o) : 0;
    std::vector<double> weights(n);
    for (int k = 1; k <= n; ++k) {
        const int left = n - k + 1;  // payments still to make, this one included
        weights[k - 1] = declining ? -std::expm1(left * logv) : left;
    }
    return weights;
}

// fee × weight ÷ total; a fee so large that the product overflows is divided
// first.
double portion(double fee, double weight, double total) {
    const double product = fee * weight;
    return std::isfinite(product) ? product / total : fee / total * weight;
}

// Each share truncated to the yen; the yen left over go to payment 1.
std::vector<double> feeshares(const Plan& p) {
    const std::vector<double> weights = feeweights(p);
    double total = 0;
    for (double w : weights) total += w;
    std::vector<double> shares(weights.size());
    double given = 0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        shares[k] = std::trunc(portion(p.fee, weights[k], total));
        given += shares[k];
    }
    shares[0] += p.fee - given;
    return shares;
}

// Clamps the row's share to what its payment can hold, whole yen and never
// below zero; returns what did not fit (negative when the share was below
// zero).
double fit(ScheduleRow& row, double carry) {
    const double share = row.fee + carry;
    row.fee = std::clamp(share, 0.0, std::floor(row.payment));
    return share - row.fee;
}

// A share larger than its payment keeps what the payment holds and passes
// the rest on to the next payment. What is still left after the last payment
// goes back, from the last payment towards the first, to payments with room.
void fitshares(std::vector<ScheduleRow>& rows) {
    double carry = 0;
    for (ScheduleRow& row : rows) carry = fit(row, carry);
    for (auto row = rows.rbegin(); row != rows.rend() && carry != 0; ++row)
        carry = fit(*row, carry);
}

// Both balances are what the later rows still hold, summed from the end, so
// they never rise and are exactly 0 after the last payment.
void setbalances(std::vector<ScheduleRow>& rows) {
    double balance = 0, payoff = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        row->principal = row->payment - row->fee;
        row->balance = balance;
        row->payoff = payoff;
        balance += row->payment;
        payoff += row->principal;
    }
}

}  // namespace

double bonusat(const Plan& p, int k) {
    return p.bonuscount > 0 && bonuspayment(p.terms, k) ? p.input.bonusadd : 0;
}

std::vector<ScheduleRow> computeschedule(const Plan& p) {
    const std::vector<double> shares = feeshares(p);
    std::vector<ScheduleRow> rows(shares.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ScheduleRow& row = rows[i];
        row.number = static_cast<int>(i) + 1;
        row.installment = i == 0 ? p.first : p.later;
        row.bonus = bonusat(p, row.number);
        row.payment = row.installment + row.bonus;
        row.fee = shares[i];
    }
    fitshares(rows);
    setbalances(rows);
    return rows;
}

}  // namespace torvika
