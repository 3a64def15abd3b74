#include "rates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render.h"

namespace torvika {
namespace {

constexpr std::int16_t effective = 0, addon = 1;

Plan plan(const PlanInput& in, std::int16_t ratemode = effective, std::int16_t roundmode = 0) {
    const PlanResult r = computeplan(in, {ratemode, roundmode});
    if (const auto* rej = std::get_if<Rejection>(&r)) {
        ADD_FAILURE() << "rejected: " << rej->message;
        return {};
    }
    return std::get<Plan>(r);
}

PlanInput input(double price, double downpay, double bonusadd, double rate, std::int16_t count) {
    return {price, downpay, bonusadd, rate, count, 0, 0};
}

const std::vector<int> counts = {1, 2, 3, 5, 6, 12, 24, 36, 60, 120, 360, 1000, 9999, 32767};

// Fee ratios from far below a yen's worth to far beyond any real fee.
std::vector<double> ratios() {
    std::vector<double> out = {0};
    for (double e = -300; e <= 308; e += 0.7) out.push_back(std::pow(10.0, e));
    return out;
}

struct Equivalent {
    const char* rule;
    double feeratio;
    int count;
    const char* annual;  // 1200 × the monthly rate, two decimals
};

class AddonEquivalents : public testing::TestWithParam<Equivalent> {};

TEST_P(AddonEquivalents, AsPublishedByCardCompanies) {
    const Equivalent& e = GetParam();
    EXPECT_EQ(fmtpercent2(1200 * addonmonthlyrate(e.feeratio, e.count)), e.annual);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, AddonEquivalents,
    testing::Values(Equivalent{"nine_percent_over_twelve", 0.09, 12, "16.22"},
                    Equivalent{"two_percent_over_three", 0.02, 3, "11.96"},
                    Equivalent{"eighteen_percent_over_twentyfour", 0.18, 24, "16.43"},
                    Equivalent{"fifteen_percent_effective_back", 0.0830997481418867, 12, "15.00"},
                    Equivalent{"one_payment_is_the_ratio", 0.01, 1, "12.00"},
                    Equivalent{"no_fee_no_rate", 0, 24, "0.00"}),
    [](const auto& info) { return info.param.rule; });

// Monthly rates worked out to 20 digits with arbitrary-precision arithmetic.
TEST(Addonmonthlyrate, MatchesHighPrecisionToTwelveDigits) {
    const struct {
        double feeratio;
        int count;
        double monthly;
    } cases[] = {{1e-300, 2, 6.6666666666666666667e-301},
                 {1e-12, 32767, 6.103515624997965619e-17},
                 {0.1, 12, 0.014976664581696265618},
                 {10, 1000, 0.010999804871405931327},
                 {1e6, 32767, 30.518539994506668294},
                 {1.7e308, 3, 5.6666666666666666667e+307},
                 // Far past e^−count·ln(1 + o) = 0 the ratio is count·o − 1.
                 {1.7976931348623157e308, 32767, 1.7976931348623157e308 / 32767}};
    for (const auto& c : cases) {
        const double o = addonmonthlyrate(c.feeratio, c.count);
        EXPECT_NEAR(o / c.monthly, 1, 1e-12) << c.feeratio << " over " << c.count;
    }
}

TEST(Addonmonthlyrate, PutBackGivesTheRatio) {
    for (const int n : counts) {
        for (const double f : ratios()) {
            const double o = addonmonthlyrate(f, n);
            ASSERT_TRUE(std::isfinite(o) && o >= 0) << f << " over " << n;
            EXPECT_LE(std::fabs(levelratio(o, n) - f), 1e-13 * f) << f << " over " << n;
        }
    }
}

TEST(Addonmonthlyrate, NeverFallsAsTheRatioGrows) {
    for (const int n : counts) {
        double previous = 0;
        for (double f = 1e-6; f < 1e6; f *= 1.01) {
            const double o = addonmonthlyrate(f, n);
            EXPECT_LT(previous, o) << f << " over " << n;
            EXPECT_LT(o, addonmonthlyrate(f * (1 + 1e-9), n)) << f << " over " << n;
            previous = o;
        }
    }
}

// The plain formula loses the rate's last digits, so a typed rate comes back
// as it is shown, not to the last bit.
TEST(Effectiveannualrate, TypedEffectiveRateComesBackAtTwoDecimals) {
    for (const double rate : {0.01, 0.5, 1.0, 9.99, 15.0, 18.0, 29.2, 100.0, 999.99}) {
        for (const int n : counts) {
            const Plan p = plan(input(1e9, 0, 0, rate, static_cast<std::int16_t>(n)));
            EXPECT_EQ(fmtpercent2(1200 * addonmonthlyrate(p.feeratio, n)), fmtpercent2(rate))
                << rate << " % over " << n;
        }
    }
}

TEST(Effectiveannualrate, FollowsTheMethodOfTheFee) {
    EXPECT_EQ(effectiveannualrate(plan(input(100000, 10000, 0, 15, 12))), 15);
    EXPECT_EQ(fmtpercent2(effectiveannualrate(plan(input(100000, 10000, 0, 9, 12), addon))),
              "16.22");
    // A hand-edited rate mode of 2 computes the fee by the add-on method.
    EXPECT_EQ(fmtpercent2(effectiveannualrate(plan(input(100000, 10000, 0, 9, 12), 2))), "16.22");
}

TEST(Feeper100, IsTheRatioBeforeRounding) {
    EXPECT_EQ(fmtpercent2(feeper100(plan(input(100000, 10000, 0, 15, 12)))), "8.31");
    EXPECT_DOUBLE_EQ(feeper100(plan(input(300000, 50000, 20000, 8, 24), addon, 1)), 8);
}

TEST(Duerate, WorkedExamples) {
    EXPECT_EQ(fmtpercent2(duerate(plan(input(100000, 10000, 0, 15, 12)))), "15.04");
    EXPECT_EQ(fmtpercent2(duerate(plan(input(298000, 50000, 30000, 12.5, 24)))), "11.51");
}

TEST(Duerate, NoFeeIsZero) {
    const Plan p = plan(input(100000, 0, 0, 0.0001, 12), addon);
    ASSERT_EQ(p.fee, 0);
    EXPECT_EQ(duerate(p), 0);
}

// One payment a month after the purchase: the fee is that month's interest.
TEST(Duerate, OnePaymentEarnsTheFeeInAMonth) {
    const Plan p = plan(input(100000, 0, 0, 12, 1));
    EXPECT_DOUBLE_EQ(duerate(p), 1200 * p.fee / p.remain);
}

// On amounts so large that the rounding of the fee and of the payments is
// lost in them, the quote's rate is the one typed.
TEST(Duerate, LevelPaymentsGiveTheTypedRate) {
    for (const int n : {2, 12, 60, 1000}) {
        const Plan p = plan(input(1e12, 0, 0, 12, static_cast<std::int16_t>(n)));
        EXPECT_NEAR(duerate(p), 12, 1e-4) << n;
    }
}

TEST(Duerate, FiniteAtTheExtremes) {
    for (const Plan& p : {plan(input(1e300, 0, 0, 1e6, 32767), addon),
                          plan(input(1e15, 0, 0, 1e-9, 32767), addon, 1),
                          plan(input(40000, 0, 1, 300, 32767), effective, 1)}) {
        const double q = duerate(p);
        EXPECT_TRUE(std::isfinite(q) && q >= 0) << q;
    }
}

}  // namespace
}  // namespace torvika
