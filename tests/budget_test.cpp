#include "budget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bonusrule.h"
#include "plan.h"

namespace torvika {
namespace {

bool fits(const PlanInput& in, Settings settings, double budget, const PaymentTerms& terms = {}) {
    const PlanResult r = computeplan(in, settings, terms);
    const Plan* p = std::get_if<Plan>(&r);
    return p && p->first <= budget && p->later <= budget;
}

// The count and the price the solvers answer with, each checked to come with
// the plan Calculate makes of it.
std::optional<std::int16_t> fewestcount(const PlanInput& in, Settings settings, double budget,
                                        const PaymentTerms& terms = {}) {
    const std::optional<Plan> plan = fewestpayments(in, settings, budget, terms);
    if (!plan) return std::nullopt;
    PlanInput at = in;
    at.count = plan->input.count;
    EXPECT_EQ(computeplan(at, settings, terms), PlanResult(*plan));
    return at.count;
}

std::optional<double> highestof(const PlanInput& in, Settings settings, double budget,
                                const PaymentTerms& terms = {}) {
    const std::optional<Plan> plan = highestprice(in, settings, budget, terms);
    if (!plan) return std::nullopt;
    PlanInput at = in;
    at.price = plan->input.price;
    EXPECT_EQ(computeplan(at, settings, terms), PlanResult(*plan));
    return at.price;
}

std::optional<std::int16_t> scancounts(PlanInput in, Settings settings, double budget,
                                       const PaymentTerms& terms = {}) {
    for (int count = 1; count <= 32767; ++count) {
        in.count = static_cast<std::int16_t>(count);
        if (fits(in, settings, budget, terms)) return in.count;
    }
    return std::nullopt;
}

// Later payments within the budget keep the amount paid by the ordinary
// payments below (budget + 100) × count, and with it ③ less the bonus
// additions: no price above that bound can fit.
std::optional<double> scanprices(PlanInput in, Settings settings, double budget,
                                 const PaymentTerms& terms = {}) {
    const double bound = (budget + 100) * in.count +
                         std::max(in.bonusadd, 0.0) * bonuspayments(terms, in.count) + in.downpay;
    std::optional<double> highest;
    for (double price = 1; price <= bound + 1; ++price) {
        in.price = price;
        if (fits(in, settings, budget, terms)) highest = price;
    }
    return highest;
}

TEST(Budget, WorkedExample) {
    const PlanInput in{100000, 10000, 0, 15, 12, 0, 0};
    EXPECT_EQ(fewestcount(in, {}, 10000), 10);
    EXPECT_EQ(highestof(in, {}, 10000), 120794);
}

TEST(Budget, NoAnswerBelowTheSmallestPlan) {
    const PlanInput in{100000, 10000, 0, 15, 12, 0, 0};
    EXPECT_EQ(fewestcount(in, {}, 0.5), std::nullopt);
    EXPECT_EQ(highestof(in, {}, 0.5), std::nullopt);
    // 15 % a year is 1,125 yen a month on 90,000 yen: no count brings it lower.
    EXPECT_EQ(fewestcount(in, {}, 1000), std::nullopt);
    const PlanInput norate{100000, 10000, 0, 0, 12, 0, 0};
    EXPECT_EQ(fewestcount(norate, {}, 1e9), std::nullopt);
    EXPECT_EQ(highestof(norate, {}, 1e9), std::nullopt);
}

// Every combination of method and rounding, rates low and high, down
// payments and bonus additions, against a scan of every count and every
// price below the bound.
TEST(Budget, SolversAgreeWithAScanOfEveryCase) {
    for (const Settings settings : {Settings{0, 0}, Settings{1, 1}, Settings{0, 2}}) {
        for (const double rate : {15.0, 300.0}) {
            for (const double downpay : {0.0, 777.0}) {
                for (const double bonusadd : {0.0, 2500.0}) {
                    for (const double budget : {0.5, 950.0, 3000.0}) {
                        PlanInput in{20000 + downpay, downpay, bonusadd, rate, 0, 0, 0};
                        const auto where = [&] {
                            return testing::Message()
                                   << settings.ratemode << "/" << settings.roundmode << " rate "
                                   << rate << " down " << downpay << " bonus " << bonusadd
                                   << " budget " << budget << " count " << in.count;
                        };
                        EXPECT_EQ(fewestcount(in, settings, budget),
                                  scancounts(in, settings, budget))
                            << where();
                        for (const std::int16_t count : {1, 3, 7, 25}) {
                            in.count = count;
                            EXPECT_EQ(highestof(in, settings, budget),
                                      scanprices(in, settings, budget))
                                << where();
                        }
                    }
                }
            }
        }
    }
}

// Bonus months chosen so that the first payments carry two bonus additions
// in a row, or one a year: the counts and prices the solvers skip as unable
// to fit must not include the answer. Large bonus additions make the short
// plans the ones that fit.
TEST(Budget, SolversAgreeWithAScanUnderChosenMonths) {
    PaymentTerms terms = defaultterms({2027, 6, 1});
    terms.bonusrule = BonusRule::chosenmonths;
    for (const std::array<int, 2> months : {std::array{7, 8}, std::array{1, nomonth}}) {
        terms.bonusmonths = months;
        for (const double bonusadd : {2500.0, 9000.0}) {
            for (const double budget : {950.0, 3000.0}) {
                PlanInput in{20000, 0, bonusadd, 15, 0, 0, 0};
                const auto where = [&] {
                    return testing::Message()
                           << "months " << months[0] << "/" << months[1] << " bonus " << bonusadd
                           << " budget " << budget << " count " << in.count;
                };
                EXPECT_EQ(fewestcount(in, {}, budget, terms), scancounts(in, {}, budget, terms))
                    << where();
                for (const std::int16_t count : {2, 7, 13}) {
                    in.count = count;
                    EXPECT_EQ(highestof(in, {}, budget, terms), scanprices(in, {}, budget, terms))
                        << where();
                }
            }
        }
    }
}

// 32,767 payments: the price found fits and the next hundred thousand do not.
TEST(Budget, HighestPriceOverTheMostPayments) {
    PlanInput in{0, 0, 0, 15, 32767, 0, 0};
    const std::optional<double> highest = highestof(in, {}, 10000);
    ASSERT_TRUE(highest);
    in.price = *highest;
    EXPECT_TRUE(fits(in, {}, 10000));
    for (double price = *highest + 1; price <= *highest + 100000; ++price) {
        in.price = price;
        ASSERT_FALSE(fits(in, {}, 10000)) << price;
    }
}

// Budgets so large that the payments are past every whole yen a double holds
// still give a price that fits.
TEST(Budget, AbsurdBudgetsStillGiveAFittingPrice) {
    for (const double budget : {1e20, 1e300}) {
        PlanInput in{0, 0, 0, 15, 32767, 0, 0};
        const std::optional<double> highest = highestof(in, {}, budget);
        ASSERT_TRUE(highest) << budget;
        EXPECT_EQ(*highest, std::trunc(*highest));
        in.price = *highest;
        EXPECT_TRUE(fits(in, {}, budget)) << budget;
    }
}

}  // namespace
}  // namespace torvika
