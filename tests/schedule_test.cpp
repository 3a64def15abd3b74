/*
 * Checks computeschedule against the Plan it is built from. A worked fixture and a table of cases
 * figured apart fix the exact fee share of each payment and one mid-schedule balance and payoff.
 * brokenpromise recomputes every row's rules and running sums from the Plan's own figures and
 * demands exact equality. A sweep over settings, counts, prices, bonuses and rates applies that
 * check to each accepted plan whose ⑤ stays below 2^53, and paymentmonth is checked where months
 * carry into later years.
 */
#include "schedule.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace torvika {
namespace {

// Each Settings is {ratemode, roundmode}, the order describe prints them in; these five
// combinations are reused by name below.
constexpr Settings effective{0, 0}, effectivehalfup{0, 2}, addon{1, 0}, addonhalfup{1, 2},
    addonroundup{1, 1};

// std::get throws if computeplan rejected the input, so a case built on a rejected plan fails
// loudly instead of checking nothing.
Plan accepted(const PlanInput& in, Settings settings) {
    return std::get<Plan>(computeplan(in, settings));
}

// Turns the 0-based row index into the 1-based payment number, e.g. i = 0 gives "payment 1:
// number".
std::string at(std::size_t i, const char* what) {
    return "payment " + std::to_string(i + 1) + ": " + what;
}

// The first promise of the schedule that does not hold, or "". Every amount
// here is below 2^53 and the plan's own figures add up, so each must hold to
// the last bit.
std::string brokenpromise(const Plan& p, const std::vector<ScheduleRow>& rows) {
    // count is an int16, and a plan of n payments must give exactly n rows.
    if (rows.size() != static_cast<std::size_t>(p.input.count)) return "one row per payment";
    double paid = 0, fees = 0, principal = 0;
    int bonusrows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScheduleRow& r = rows[i];
        if (r.number != static_cast<int>(i) + 1) return at(i, "number");
        // Only payment 1 may differ from the rest: in the fixture it takes 9,310 while the others
        // take 9,000.
        if (r.installment != (i == 0 ? p.first : p.later)) return at(i, "installment");
        // Bonuses fall on every sixth payment counted from 1, so a 13-payment plan has them at 6
        // and 12 only.
        if (r.bonus != ((i + 1) % 6 == 0 && p.bonuscount > 0 ? p.input.bonusadd : 0))
            return at(i, "bonus");
        if (r.payment != r.installment + r.bonus) return at(i, "payment");
        // A whole, non-negative share no larger than the payment keeps the row's 元金 from going
        // negative.
        if (r.fee != std::trunc(r.fee) || r.fee < 0 || r.fee > r.payment)
            return at(i, "share not whole yen within the payment");
        if (r.principal != r.payment - r.fee) return at(i, "principal");
        paid += r.payment;
        fees += r.fee;
        principal += r.principal;
        // The running sums are compared with ==, so any rounding slip anywhere in the schedule
        // shows at the first row it touches.
        if (r.balance != p.insttotal - paid) return at(i, "balance is not ⑤ less what is paid");
        if (r.payoff != p.remain - principal) return at(i, "payoff is not ③ less 元金 paid");
        if (r.bonus > 0) ++bonusrows;
    }
    // The per-row checks never ask that the last balance reaches zero; these totals catch a
    // schedule that does not close out.
    if (paid != p.insttotal) return "payments do not add up to ⑤";
    if (fees != p.fee) return "shares do not add up to ④";
    if (principal != p.remain) return "元金 does not add up to ③";
    if (bonusrows != p.bonuscount) return "bonus rows are not ボーナス併用回数";
    return "";
}

// Fee column in row order, for comparing whole schedules against a list of yen.
std::vector<double> shares(const std::vector<ScheduleRow>& rows) {
    std::vector<double> out;
    for (const ScheduleRow& r : rows) out.push_back(r.fee);
    return out;
}

// 100,000 yen at 8.31 add-on over 12 payments: the fee of 8,310 shared by
// the sum of the digits, 8310 × 12 ÷ 78 = 1,278 plus the 6 yen the
// truncations leave over.
TEST(Schedule, WorkedAddOnFixture) {
    // Fields are price, downpay, bonusadd, rate, count. Traced: fee 100,000 × 8.31% = 8,310;
    // payment 1 is 108,310 − 11 × 9,000 = 9,310; its 元金 is 9,310 − 1,284 = 8,026; after payment 6
    // the balance is 108,310 − 9,310 − 5 × 9,000 = 54,000, and the payoff is 100,000 less the
    // first six 元金, 48,235, which leaves 51,765.
    const Plan p = accepted({100000, 0, 0, 8.31, 12}, addon);
    const auto rows = computeschedule(p);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(p.fee, 8310);
    EXPECT_EQ(rows[0].payment, 9310);
    for (std::size_t i = 1; i < 12; ++i) EXPECT_EQ(rows[i].payment, 9000) << i;
    EXPECT_EQ(shares(rows),
              (std::vector<double>{1284, 1171, 1065, 958, 852, 745, 639, 532, 426, 319, 213, 106}));
    EXPECT_EQ(rows[0].principal, 8026);
    EXPECT_EQ(rows[5].balance, 54000);
    EXPECT_EQ(rows[5].payoff, 51765);
    EXPECT_EQ(rows[11].balance, 0);
    EXPECT_EQ(rows[11].payoff, 0);
    EXPECT_EQ(brokenpromise(p, rows), "");
}

// Figures worked out on their own in exact fractions.
struct ScheduleCase {
    const char* name;
    PlanInput in;
    Settings settings;
    std::vector<double> shares;
    // Counted from 1, and used as rows[after - 1].
    std::size_t after;  // a payment in the middle, from 1
    double balance;     // after it
    double payoff;
};

// Lets gtest name a failing case by its text instead of dumping the struct's bytes.
void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }

class ScheduleFigures : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleFigures, MatchWorkedFigures) {
    const ScheduleCase& c = GetParam();
    const Plan p = accepted(c.in, c.settings);
    const auto rows = computeschedule(p);
    ASSERT_EQ(rows.size(), c.shares.size());
    EXPECT_EQ(shares(rows), c.shares);
    // The single-payment case uses after = 1, the only row, where both figures must already be 0.
    EXPECT_EQ(rows[c.after - 1].balance, c.balance);
    EXPECT_EQ(rows[c.after - 1].payoff, c.payoff);
    EXPECT_EQ(brokenpromise(p, rows), "");
}

INSTANTIATE_TEST_SUITE_P(
    Plans, ScheduleFigures,
    testing::Values(
        ScheduleCase{
            "one payment carries the whole fee", {50000, 0, 0, 12, 1}, effective, {499}, 1, 0, 0},
        ScheduleCase{"add-on, six payments, one bonus",
                     {120000, 20000, 10000, 6, 6},
                     addonhalfup,
                     {1717, 1428, 1142, 857, 571, 285},
                     3,
                     58000,
                     56287},
        ScheduleCase{"declining balance, seven payments",
                     {70000, 0, 0, 15, 7},
                     effectivehalfup,
                     {878, 754, 632, 509, 384, 257, 129},
                     4,
                     31500,
                     30730},
        ScheduleCase{"declining balance, twelve payments, two bonuses",
                     {300000, 50000, 20000, 12, 12},
                     effectivehalfup,
                     {2506, 2302, 2103, 1902, 1699, 1494, 1287, 1078, 866, 653, 437, 219},
                     6,
                     132800,
                     128260},
        ScheduleCase{"add-on, 36 payments, six bonuses",
                     {500000, 0, 30000, 9.5, 36},
                     addonroundup,
                     {2586, 2496, 2424, 2353, 2282, 2210, 2139, 2068, 1996, 1925, 1854, 1783,
                      1711, 1640, 1569, 1497, 1426, 1355, 1283, 1212, 1141, 1069, 998,  927,
                      855,  784,  713,  641,  570,  499,  427,  356,  285,  213,  142,  71},
                     18,
                     273600,
                     261414},
        ScheduleCase{"declining balance, 36 payments",
                     {1234567, 100000, 0, 8.5, 36},
                     effective,
                     {8054, 7839, 7641, 7441, 7241, 7038, 6834, 6629, 6422, 6214, 6004, 5793,
                      5581, 5366, 5151, 4934, 4715, 4495, 4273, 4049, 3824, 3598, 3369, 3140,
                      2908, 2675, 2440, 2204, 1966, 1726, 1485, 1241, 997,  750,  502,  251},
                     18,
                     644400,
                     603002},
        // The half yen stays in payment 1 and in its 元金.
        ScheduleCase{"fractional price",
                     {98765.5, 0, 0, 15, 12},
                     effective,
                     {1239, 1138, 1041, 942, 843, 742, 640, 536, 432, 326, 218, 110},
                     6,
                     53400,
                     51138},
        // Payments 2 to 12 are 0: their shares travel to the end and come
        // back to payment 1.
        ScheduleCase{"later payments of 0, add-on",
                     {1000, 0, 0, 10, 12},
                     addon,
                     {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     6,
                     0,
                     0},
        ScheduleCase{"later payments of 0, declining balance",
                     {1000, 0, 0, 12, 24},
                     effective,
                     {129, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     12,
                     0,
                     0},
        // Only the bonus months have room: shares gather in payments 6 and
        // 12, and payment 13's yen goes back to 12.
        ScheduleCase{"later payments of 0, bonus months take the shares",
                     {1500, 0, 500, 10, 13},
                     addon,
                     {28, 0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 42, 0},
                     7,
                     500,
                     458}),
    [](const testing::TestParamInfo<ScheduleCase>& info) {
        // gtest parameter names allow only letters, digits and underscores, so "add-on, six
        // payments" becomes "add_on__six_payments".
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(Schedule, FractionalPriceIsCarriedExactly) {
    // The half yen of the price stays in payment 1: 9,072.5, with 元金 9,072.5 − 1,239 = 7,833.5.
    const auto rows = computeschedule(accepted({98765.5, 0, 0, 15, 12}, effective));
    EXPECT_EQ(rows[0].payment, 9072.5);
    EXPECT_EQ(rows[0].principal, 9072.5 - 1239);
}

// Every promise for plans across both methods, the three roundings, counts
// up to the largest, bonuses, rates from next to nothing to absurd, and
// prices from the least a count allows.
TEST(Schedule, PromisesHoldAcrossPlans) {
    // {0, 1} adds the combination the named constants leave out.
    const Settings settings[] = {effective, effectivehalfup, addon, addonroundup, {0, 1}};
    const std::int16_t counts[] = {1, 2, 5, 6, 7, 11, 12, 13, 24, 35, 36, 60, 120, 1000, 32767};
    const double prices[] = {1000, 98765, 123456.5, 1234567, 99999999999};
    const double bonuses[] = {0, 1, 5000};
    const double rates[] = {1e-17, 1e-9, 0.1, 8.31, 15, 99.9, 1000};
    int checked = 0;
    for (Settings s : settings) {
        for (std::int16_t n : counts) {
            for (double price : prices) {
                for (double bonus : bonuses) {
                    for (double rate : rates) {
                        const PlanResult r = computeplan({price, 0, bonus, rate, n}, s);
                        const Plan* p = std::get_if<Plan>(&r);
                        // Skips rejected plans and those whose ⑤ reaches 2^53, past which a double
                        // no longer holds every whole yen and exact sums cannot be promised.
                        if (!p || p->insttotal >= 9007199254740992.0) continue;
                        ++checked;
                        EXPECT_EQ(brokenpromise(*p, computeschedule(*p)), "")
                            << "price " << price << ", bonus " << bonus << ", rate " << rate
                            << ", count " << n << ", ratemode " << s.ratemode;
                    }
                }
            }
        }
    }
    // There are 5 × 15 × 5 × 3 × 7 = 7,875 combinations; the floor fails the test if rejection or
    // the 2^53 limit leaves too few checked.
    EXPECT_GT(checked, 1500);
}

// k counts payments from 1. Traced for the last case: from 2026-12, k = 32767 is 32,766 months on,
// which is 2,730 years and 6 months, so month 12 + 6 = 18 carries into 4757-06.
TEST(Schedule, PaymentMonths) {
    const struct {
        YearMonth first;
        int k;
        int year, month;
    } cases[] = {{{2027, 1}, 1, 2027, 1},
                 {{2027, 1}, 12, 2027, 12},
                 {{2027, 1}, 13, 2028, 1},
                 {{2026, 11}, 3, 2027, 1},
                 {{2026, 12}, 32767, 4757, 6}};
    for (const auto& c : cases) {
        const YearMonth m = paymentmonth(c.first, c.k);
        EXPECT_EQ(m.year, c.year) << c.k;
        EXPECT_EQ(m.month, c.month) << c.k;
    }
}

}  // namespace
}  // namespace torvika
