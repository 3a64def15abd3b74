#pragma once

#include <array>
#include <string>

namespace torvika {

// A calendar month; month runs from 1 to 12.
struct YearMonth {
    int year;
    int month;

    bool operator==(const YearMonth&) const = default;
};

// A day on the calendar.
struct CalendarDate {
    int year;
    int month;
    int day;

    bool operator==(const CalendarDate&) const = default;
};

// The contract dates the terms take: the years a saved quote can hold, and
// more than any shop needs.
constexpr int earliestcontractyear = 1900, latestcontractyear = 9999;

// The month of payment k (k from 1): one payment a month from the first.
YearMonth paymentmonth(YearMonth first, int k);

// How many months lie from one month to another (negative when before).
int monthsbetween(YearMonth from, YearMonth to);

// Which payments carry the bonus addition: every sixth (6回ごと), or those
// falling in the bonus months the customer chose (指定月).
enum class BonusRule { everysixth, chosenmonths };

// ボーナス月2 「なし」.
inline constexpr int nomonth = 0;

// The first payment falls 1 to 12 months after the contract month.
inline constexpr int earliestfirst = 1, latestfirst = 12;

// お支払い条件. The figures of a plan under 6回ごと depend on none of the
// dates; terms made without a contract date stand for a contract on any day,
// paid from the next month.
struct PaymentTerms {
    CalendarDate contract{2000, 1, 1};  // 契約日
    int monthstofirst = 1;              // 初回お支払い月, in months after the contract month
    int payday = 27;                    // お支払い日, 1…31
    BonusRule bonusrule = BonusRule::everysixth;
    std::array<int, 2> bonusmonths = {7, 12};  // 指定月; the second may be nomonth

    bool operator==(const PaymentTerms&) const = default;
};

// The terms of a contract made on contract: the first payment the next
// month, on the 27th, a bonus addition every sixth payment.
PaymentTerms defaultterms(CalendarDate contract);

// The months the first payment may fall in, the month after the contract's
// first: entry i is the first month of monthstofirst = i + 1.
std::array<YearMonth, latestfirst> firstmonthchoices(CalendarDate contract);

// 初回お支払い月.
YearMonth firstmonth(const PaymentTerms& terms);

// Whether bonus month i (0 or 1) of 指定月 is a month of its own: within
// 1…12 and, for the second, not the first again.
bool ownmonth(const PaymentTerms& terms, int i);

// The day payment k (from 1) is due: the pay day of its month, or the month's
// last day when it is shorter.
CalendarDate duedate(const PaymentTerms& terms, int k);

// 「2027年1月27日」.
std::string datetext(CalendarDate date);

// 支払期間 of count payments: 「2027年1月27日～2028年12月27日」.
std::string periodtext(const PaymentTerms& terms, int count);

// お支払い日: 「毎月27日」.
std::string paydaytext(const PaymentTerms& terms);

// ボーナス月: 「6回ごと」, 「7月・12月」, 「7月」, or 「なし」 when no month is chosen.
std::string bonusmonthstext(const PaymentTerms& terms);

}  // namespace torvika
