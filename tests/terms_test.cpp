#include "terms.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <vector>

#include "bonusrule.h"
#include "plan.h"
#include "rates.h"
#include "render.h"
#include "schedule.h"

namespace torvika {
namespace {

// A contract made in the month before the first payment, paid on the 27th.
PaymentTerms firstpaidin(YearMonth first, BonusRule rule = BonusRule::everysixth,
                         std::array<int, 2> months = {7, 12}) {
    const YearMonth before = paymentmonth(first, 0);
    PaymentTerms terms = defaultterms({before.year, before.month, 1});
    terms.bonusrule = rule;
    terms.bonusmonths = months;
    return terms;
}

// 298,000 yen, 50,000 down, 30,000 on each bonus payment, 12.5 %.
Plan issueplan(std::int16_t count, const PaymentTerms& terms) {
    const PlanResult r = computeplan({298000, 50000, 30000, 12.5, count, 0, 0}, {}, terms);
    if (const auto* rejection = std::get_if<Rejection>(&r)) {
        ADD_FAILURE() << rejection->message;
        return {};
    }
    return std::get<Plan>(r);
}

struct BonusCase {
    const char* rule;
    YearMonth first;
    std::int16_t count;
    BonusRule bonusrule;
    std::array<int, 2> months;
    std::vector<int> payments;
};

class Bonuspayments : public testing::TestWithParam<BonusCase> {};

// The rule's answer for each payment, the count of the plan and the
// schedule's bonus column all name the same payments.
TEST_P(Bonuspayments, FollowTheTerms) {
    const BonusCase& c = GetParam();
    const PaymentTerms terms = firstpaidin(c.first, c.bonusrule, c.months);
    ASSERT_EQ(firstmonth(terms), c.first);
    std::vector<int> ruled, scheduled;
    for (int k = 1; k <= c.count; ++k)
        if (bonuspayment(terms, k)) ruled.push_back(k);
    const Plan p = issueplan(c.count, terms);
    for (const ScheduleRow& row : computeschedule(p))
        if (row.bonus > 0) scheduled.push_back(row.number);
    EXPECT_EQ(ruled, c.payments);
    EXPECT_EQ(scheduled, c.payments);
    EXPECT_EQ(bonuspayments(terms, c.count), static_cast<int>(c.payments.size()));
    EXPECT_EQ(p.bonuscount, static_cast<double>(c.payments.size()));
    EXPECT_EQ(p.bonustotal, 30000.0 * static_cast<double>(c.payments.size()));
}

constexpr BonusRule sixth = BonusRule::everysixth, chosen = BonusRule::chosenmonths;

INSTANTIATE_TEST_SUITE_P(
    Terms, Bonuspayments,
    testing::Values(
        BonusCase{"10 payments from April over July and December carry two",
                  {2027, 4},
                  10,
                  chosen,
                  {7, 12},
                  {4, 9}},
        BonusCase{"the same 10 payments every sixth carry one", {2027, 4}, 10, sixth, {7, 12}, {6}},
        BonusCase{
            "every sixth whatever the first month", {2027, 3}, 24, sixth, {7, 12}, {6, 12, 18, 24}},
        BonusCase{"four payments with one bonus month inside", {2027, 5}, 4, chosen, {7, 12}, {3}},
        BonusCase{"one chosen month, once a year", {2027, 1}, 24, chosen, {8, nomonth}, {8, 20}},
        BonusCase{"neighbouring months: two bonuses in two payments",
                  {2027, 7},
                  2,
                  chosen,
                  {7, 8},
                  {1, 2}},
        BonusCase{"the first payment in a bonus month carries it",
                  {2026, 12},
                  13,
                  chosen,
                  {7, 12},
                  {1, 8, 13}},
        BonusCase{"a month chosen twice counts once", {2027, 1}, 24, chosen, {12, 12}, {12, 24}},
        BonusCase{"no bonus month inside the period", {2027, 1}, 5, chosen, {7, 12}, {}}),
    [](const testing::TestParamInfo<BonusCase>& info) {
        std::string name;
        for (const char* c = info.param.rule; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Over 32,767 payments the closed form counts what the rule says of each.
TEST(Bonuspayments, CountMatchesTheRuleOverTheLongestPlan) {
    for (const std::array<int, 2> months : {std::array{7, 12}, std::array{1, nomonth}}) {
        const PaymentTerms terms = firstpaidin({2027, 3}, BonusRule::chosenmonths, months);
        int counted = 0;
        for (int k = 1; k <= 32767; ++k) {
            counted += bonuspayment(terms, k);
            if (k % 997 == 0 || k == 32767) {
                ASSERT_EQ(bonuspayments(terms, k), counted) << k;
            }
        }
    }
}

// The bonus additions leave less than a yen a payment only when two of them
// fall in the four payments: the validation follows the terms' count.
TEST(Bonuspayments, ValidationCountsTheChosenMonths) {
    const PlanInput in{100000, 0, 50000, 12, 4, 0, 0};
    const PlanResult everysixth = computeplan(in, {}, firstpaidin({2027, 7}));
    const PlanResult twomonths =
        computeplan(in, {}, firstpaidin({2027, 7}, BonusRule::chosenmonths, {7, 8}));
    EXPECT_TRUE(std::holds_alternative<Plan>(everysixth));
    ASSERT_TRUE(std::holds_alternative<Rejection>(twomonths));
    EXPECT_EQ(std::get<Rejection>(twomonths).reason, RejectReason::bonustoolarge);
}

// 6回ごと with the first payment a month after the contract is the plan of
// today, to the last bit, whatever the contract date.
TEST(Terms, EverySixthFromTheNextMonthChangesNoFigure) {
    for (const std::int16_t count : {1, 6, 10, 24, 47}) {
        const Plan today = std::get<Plan>(computeplan({298000, 50000, 30000, 12.5, count}, {}));
        Plan later = issueplan(count, defaultterms({2031, 10, 31}));
        EXPECT_EQ(duerate(later), duerate(today)) << count;
        later.terms = today.terms;
        EXPECT_EQ(later, today) << count;
    }
}

// What the payments as due are worth at the rate found, each discounted over
// the months from the contract month to its own.
double valueatcontract(const Plan& p, double annual) {
    const double r = annual / 1200;
    double value = 0;
    for (const ScheduleRow& row : computeschedule(p))
        value += row.payment / std::pow(1 + r, p.terms.monthstofirst + row.number - 1);
    return value;
}

// The rate of the payments as due prices them back to ③ for the first
// payment one, two and three months after the contract, under either rule;
// a later start lowers it.
TEST(Duerate, DiscountsEachPaymentFromTheContract) {
    const struct {
        int monthstofirst;
        BonusRule rule;
        const char* shown;
    } cases[] = {{1, BonusRule::everysixth, "11.51"},   {2, BonusRule::everysixth, "10.69"},
                 {3, BonusRule::everysixth, "9.98"},    {1, BonusRule::chosenmonths, "11.32"},
                 {2, BonusRule::chosenmonths, "10.85"}, {3, BonusRule::chosenmonths, "10.41"}};
    for (const auto& c : cases) {
        PaymentTerms terms = defaultterms({2026, 12, 13});
        terms.monthstofirst = c.monthstofirst;
        terms.bonusrule = c.rule;
        const Plan p = issueplan(24, terms);
        const double rate = duerate(p);
        EXPECT_NEAR(valueatcontract(p, rate), p.remain, 1e-6) << c.monthstofirst;
        EXPECT_EQ(fmtpercent2(rate), c.shown) << c.monthstofirst;
    }
}

TEST(Terms, DefaultsForAContractDate) {
    const PaymentTerms terms = defaultterms({2026, 12, 13});
    EXPECT_EQ(terms.contract, (CalendarDate{2026, 12, 13}));
    EXPECT_EQ(firstmonth(terms), (YearMonth{2027, 1}));
    EXPECT_EQ(terms.payday, 27);
    EXPECT_EQ(terms.bonusrule, BonusRule::everysixth);
    EXPECT_EQ(terms.bonusmonths, (std::array{7, 12}));
    const auto choices = firstmonthchoices({2026, 12, 13});
    EXPECT_EQ(choices.front(), (YearMonth{2027, 1}));
    EXPECT_EQ(choices.back(), (YearMonth{2027, 12}));
    EXPECT_EQ(firstmonthchoices({2027, 5, 31}).back(), (YearMonth{2028, 5}));
    EXPECT_EQ(monthsbetween({2026, 12}, {2027, 3}), 3);
}

// A pay day beyond the month's end falls on its last day.
TEST(Terms, DueDates) {
    const struct {
        YearMonth first;
        int payday;
        int k;
        CalendarDate due;
    } cases[] = {{{2027, 1}, 27, 1, {2027, 1, 27}},   {{2027, 1}, 31, 2, {2027, 2, 28}},
                 {{2027, 12}, 31, 3, {2028, 2, 29}},  {{2100, 2}, 29, 1, {2100, 2, 28}},
                 {{2000, 2}, 30, 1, {2000, 2, 29}},   {{2027, 4}, 30, 1, {2027, 4, 30}},
                 {{2027, 4}, 31, 1, {2027, 4, 30}},   {{2027, 3}, 31, 1, {2027, 3, 31}},
                 {{2026, 12}, 1, 32767, {4757, 6, 1}}};
    for (const auto& c : cases) {
        PaymentTerms terms = firstpaidin(c.first);
        terms.payday = c.payday;
        EXPECT_EQ(duedate(terms, c.k), c.due)
            << c.first.year << "/" << c.first.month << " day " << c.payday << " payment " << c.k;
    }
}

TEST(Terms, Texts) {
    PaymentTerms terms = defaultterms({2026, 12, 13});
    EXPECT_EQ(periodtext(terms, 24), "2027年1月27日～2028年12月27日");
    EXPECT_EQ(paydaytext(terms), "毎月27日");
    EXPECT_EQ(bonusmonthstext(terms), "6回ごと");
    terms.bonusrule = BonusRule::chosenmonths;
    EXPECT_EQ(bonusmonthstext(terms), "7月・12月");
    terms.bonusmonths = {8, nomonth};
    EXPECT_EQ(bonusmonthstext(terms), "8月");
    terms.payday = 31;
    terms.monthstofirst = 2;
    EXPECT_EQ(periodtext(terms, 1), "2027年2月28日～2027年2月28日");
    EXPECT_EQ(datetext({2027, 1, 12}), "2027年1月12日");
}

}  // namespace
}  // namespace torvika
