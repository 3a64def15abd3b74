/*
 * Date and month arithmetic for the payment terms, and the Japanese texts that show them. Months
 * become one count, year × 12 + month − 1, so stepping by payments is plain addition. Due dates
 * pull the pay day back to the month's last day when the month is shorter. The texts join these
 * pieces in the 年月日 form.
 */
#include "terms.h"

#include <algorithm>

namespace torvika {
namespace {

YearMonth monthof(CalendarDate date) { return {date.year, date.month}; }

bool leapyear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysin(YearMonth m) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m.month must lie in 1…12, or days is read out of range. Example: February 2028 gives 29;
    // February 2100 gives 28.
    return m.month == 2 && leapyear(m.year) ? 29 : days[m.month - 1];
}

std::string monthtext(int month) { return std::to_string(month) + "月"; }

}  // namespace

YearMonth paymentmonth(YearMonth first, int k) {
    // Example: first 2026-12 and k = 2 give 24312 + 11 + 1 = 24324, which is year 2027, month 1. k
    // = 1 gives first itself.
    const int months = first.year * 12 + (first.month - 1) + (k - 1);
    return {months / 12, months % 12 + 1};
}

int monthsbetween(YearMonth from, YearMonth to) {
    return (to.year - from.year) * 12 + (to.month - from.month);
}

PaymentTerms defaultterms(CalendarDate contract) {
    PaymentTerms terms;
    terms.contract = contract;
    return terms;
}

std::array<YearMonth, latestfirst> firstmonthchoices(CalendarDate contract) {
    std::array<YearMonth, latestfirst> months{};
    // i + 2 payments from the contract month is i + 1 months after it, the month firstmonth gives
    // for monthstofirst = i + 1.
    for (int i = 0; i < latestfirst; ++i) months[i] = paymentmonth(monthof(contract), i + 2);
    return months;
}

YearMonth firstmonth(const PaymentTerms& terms) {
    return paymentmonth(monthof(terms.contract), terms.monthstofirst + 1);
}

bool ownmonth(const PaymentTerms& terms, int i) {
    const int month = terms.bonusmonths[i];
    // A second month equal to the first is not its own, so that month is counted once.
    return month >= 1 && month <= 12 && (i == 0 || month != terms.bonusmonths[0]);
}

CalendarDate duedate(const PaymentTerms& terms, int k) {
    const YearMonth month = paymentmonth(firstmonth(terms), k);
    // Example: pay day 31 in April gives April 30; in February 2028 it gives the 29th.
    return {month.year, month.month, std::min(terms.payday, daysin(month))};
}

std::string datetext(CalendarDate date) {
    return std::to_string(date.year) + "年" + monthtext(date.month) + std::to_string(date.day) +
           "日";
}

std::string periodtext(const PaymentTerms& terms, int count) {
    return datetext(duedate(terms, 1)) + "～" + datetext(duedate(terms, count));
}

std::string paydaytext(const PaymentTerms& terms) {
    return "毎月" + std::to_string(terms.payday) + "日";
}

std::string bonusmonthstext(const PaymentTerms& terms) {
    // Under 6回ごと the chosen months are not shown. Otherwise only months that ownmonth accepts are
    // joined with ・.
    if (terms.bonusrule == BonusRule::everysixth) return "6回ごと";
    std::string text;
    for (int i = 0; i < 2; ++i) {
        if (!ownmonth(terms, i)) continue;
        text += (text.empty() ? "" : "・") + monthtext(terms.bonusmonths[i]);
    }
    return text.empty() ? "なし" : text;
}

}  // namespace torvika
