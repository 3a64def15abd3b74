#pragma once

#include <string>
#include <variant>

#include "modes.h"
#include "planinput.h"
#include "terms.h"

namespace torvika {

struct Plan {
    PlanInput input;
    PaymentTerms terms;                         // when the payments fall
    RateMethod method = RateMethod::effective;  // the one the fee followed
    double remain = 0;                          // ③残金
    double bonuscount = 0;                      // ボーナス併用回数
    double bonustotal = 0;
    double feeratio = 0;    // fee ÷ remain, before rounding
    double fee = 0;         // ④分割手数料
    double paytotal = 0;    // ⑥支払総額
    double insttotal = 0;   // ⑤分割支払金合計
    double later = 0;       // payments 2..count, a multiple of 100
    double first = 0;       // payment 1, takes the remainder
    double monthlyavg = 0;  // 月平均支払額
    double annualpay = 0;   // 年間支払額
    bool hasincome = false;
    double annualincome = 0;   // 年収
    double monthlyincome = 0;  // 平均月収
    double payratio = 0;       // 平均支払い割合, a whole percentage

    bool operator==(const Plan&) const = default;
};

// Why a plan is refused: the four inputs checked in turn, then the three
// causes of an amount unsuitable for installments, which the main window
// names in one message.
enum class RejectReason {
    price,
    downpay,
    rate,
    count,
    remaintoosmall,  // less than a yen a payment even without bonus additions
    bonustoolarge,   // the bonus additions leave less than a yen a payment
    toolarge,        // an amount too large to compute
};

// Why a plan cannot be made, in the words shown to the user (UTF-8; the lines
// of a multi-line message are separated by a single CR).
struct Rejection {
    RejectReason reason;
    std::string message;

    bool operator==(const Rejection&) const = default;
};

using PlanResult = std::variant<Plan, Rejection>;

// The terms decide which payments carry the bonus addition; the figures
// follow from their count. Under 6回ごと no figure depends on the dates.
PlanResult computeplan(const PlanInput& input, Settings settings, const PaymentTerms& terms = {});

}  // namespace torvika
