#pragma once

#include <vector>

#include "plan.h"

namespace torvika {

// One line of the お支払い予定表.
struct ScheduleRow {
    int number;          // 回
    double payment;      // 支払額: installment + bonus
    double installment;  // 分割支払金
    double bonus;        // ボーナス加算
    double principal;    // 元金: payment − fee
    double fee;          // 手数料: this payment's share of ④, whole yen
    double balance;      // 支払後残高: what is still to pay after this payment
    double payoff;       // 一括返済額: the 元金 still owed after this payment

    bool operator==(const ScheduleRow&) const = default;
};

// The payments of the plan, one row each. The shares of the fee add up to ④,
// the payments to ⑤ and the 元金 to ③; no share is negative or larger than
// its payment, and both balances fall to 0 with the last payment.
std::vector<ScheduleRow> computeschedule(const Plan& plan);

// The bonus addition payment k (from 1) carries: the addition where the terms
// put a bonus, 0 elsewhere.
double bonusat(const Plan& plan, int k);

}  // namespace torvika
