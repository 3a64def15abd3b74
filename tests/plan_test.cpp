/*
 * Exercises computeplan, which turns a PlanInput and a pair of rate and rounding modes into either
 * a Plan of figures or a Rejection. The helpers plan and rejection unwrap that variant, recording
 * a failure when the other alternative comes back. Worked cases fix the fee and payment figures
 * under each rate and rounding mode; the rest pin edge rules such as bonus counts, the yearly
 * payment, the income ratio, and the order and cause of rejections.
 */
#include "plan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvika {
namespace {

// Mode numbers as passed in the settings pair; values outside these fall back to add-on and
// truncation, as UnknownModesFallBackToAddOnAndTruncate shows.
constexpr std::int16_t effective = 0, addon = 1;
constexpr std::int16_t truncate = 0, roundup = 1, halfup = 2;

// Arguments follow PlanInput's field order; the two income figures default to zero, which leaves
// the plan without income figures.
PlanInput input(double price, double downpay, double bonusadd, double rate, std::int16_t count,
                double monthlypay = 0, double bonuspay = 0) {
    return {price, downpay, bonusadd, rate, count, monthlypay, bonuspay};
}

// On a rejection the failure is recorded with its message and a default Plan is returned, so the
// caller's checks fail against it instead of the test ending on a bad variant access.
Plan plan(const PlanInput& in, std::int16_t ratemode = effective,
          std::int16_t roundmode = truncate) {
    const PlanResult r = computeplan(in, {ratemode, roundmode});
    if (const auto* rej = std::get_if<Rejection>(&r)) {
        ADD_FAILURE() << "rejected: " << rej->message;
        return {};
    }
    return std::get<Plan>(r);
}

// Returns "(accepted)" when a Plan comes back, so accepted cases can sit in the same table as
// rejected ones.
std::string rejection(const PlanInput& in, std::int16_t ratemode = effective) {
    const PlanResult r = computeplan(in, {ratemode, truncate});
    const auto* rej = std::get_if<Rejection>(&r);
    return rej ? rej->message : "(accepted)";
}

TEST(Computeplan, EffectiveRateTruncate) {
    const Plan p = plan(input(100000, 10000, 0, 15, 12, 200000, 400000));
    EXPECT_EQ(p.remain, 90000);
    EXPECT_NEAR(p.feeratio, 0.0830997481418867, 1e-15);
    EXPECT_EQ(p.fee, 7478);
    EXPECT_EQ(p.paytotal, 107478);
    EXPECT_EQ(p.insttotal, 97478);
    EXPECT_EQ(p.later, 8100);
    EXPECT_EQ(p.first, 8378);
    EXPECT_EQ(p.bonuscount, 0);
    EXPECT_DOUBLE_EQ(p.monthlyavg, 97478.0 / 12);
    EXPECT_EQ(p.annualpay, 97478);
    EXPECT_TRUE(p.hasincome);
    EXPECT_EQ(p.annualincome, 3200000);
    EXPECT_DOUBLE_EQ(p.monthlyincome, 3200000.0 / 12);
    EXPECT_EQ(p.payratio, 3);
}

// Rounding half up turns the fee of 7478.98 into 7479; the later payments stay 8100, so the extra
// yen lands in the first payment.
TEST(Computeplan, EffectiveRateRoundHalfUp) {
    const Plan p = plan(input(100000, 10000, 0, 15, 12, 200000, 400000), effective, halfup);
    EXPECT_EQ(p.fee, 7479);
    EXPECT_EQ(p.insttotal, 97479);
    EXPECT_EQ(p.first, 8379);
}

// 24 payments carry 4 bonus additions of 20000 each, 80000 in all. The fee is 250000 × 8 % =
// 20000; the 190000 left for monthly payments over 24 is 7916.67, cut to 7900, and the first is
// 190000 - 23 × 7900 = 8300.
TEST(Computeplan, AddOnRoundUpWithBonus) {
    const Plan p = plan(input(300000, 50000, 20000, 8, 24), addon, roundup);
    EXPECT_EQ(p.bonuscount, 4);
    EXPECT_EQ(p.bonustotal, 80000);
    EXPECT_DOUBLE_EQ(p.feeratio, 0.08);
    EXPECT_EQ(p.fee, 20000);
    EXPECT_EQ(p.insttotal, 270000);
    EXPECT_EQ(p.later, 7900);
    EXPECT_EQ(p.first, 8300);
    EXPECT_EQ(p.monthlyavg, 11250);
    EXPECT_EQ(p.annualpay, 135000);
    EXPECT_FALSE(p.hasincome);
}

// The yearly figure need not be whole: the instalment total 282441 over 24 is 11768.375, and 12
// times that is 141220.5.
TEST(Computeplan, EffectiveRateWithBonus) {
    const Plan p = plan(input(300000, 50000, 20000, 12, 24), effective, halfup);
    EXPECT_EQ(p.fee, 32441);
    EXPECT_EQ(p.later, 8400);
    EXPECT_EQ(p.first, 9241);
    EXPECT_EQ(p.annualpay, 141220.5);
}

TEST(Computeplan, RoundUpAddsEightNinesNotATrueCeiling) {
    // Add-on 100 % makes the fee equal the amount financed, fraction and all.
    EXPECT_EQ(plan(input(1000000.000000005, 0, 0, 100, 1), addon, roundup).fee, 1000000);
    // Round-up adds just under one before truncating: 1000000.00000002 crosses to 1000001 while
    // 1000000.000000005 stays at 1000000.
    EXPECT_EQ(plan(input(1000000.00000002, 0, 0, 100, 1), addon, roundup).fee, 1000001);
    EXPECT_EQ(plan(input(1000000.4, 0, 0, 100, 1), addon, roundup).fee, 1000001);
}

// At 100 % add-on the fee of 1000.7 truncates to 1000; a round-up would give 1001, so 1000 shows
// both fallbacks.
TEST(Computeplan, UnknownModesFallBackToAddOnAndTruncate) {
    EXPECT_EQ(plan(input(1000.7, 0, 0, 100, 1), 5, 7).fee, 1000);
    EXPECT_EQ(plan(input(1000.7, 0, 0, 100, 1), -1, -1).fee, 1000);
}

// Fewer than six payments, or a bonus addition that is zero or negative, gives no bonus payments
// at all.
TEST(Computeplan, BonusCountNeedsSixPaymentsAndAPositiveAddition) {
    EXPECT_EQ(plan(input(300000, 0, 20000, 8, 5), addon).bonuscount, 0);
    EXPECT_EQ(plan(input(300000, 0, 20000, 8, 6), addon).bonuscount, 1);
    EXPECT_EQ(plan(input(300000, 0, 20000, 8, 11), addon).bonuscount, 1);
    EXPECT_EQ(plan(input(300000, 0, 0, 8, 24), addon).bonuscount, 0);
    EXPECT_EQ(plan(input(300000, 0, -5, 8, 24), addon).bonuscount, 0);
}

// With one payment, first holds the whole total while later still holds that total cut to the
// hundred.
TEST(Computeplan, CountOnePutsEverythingInTheFirstPayment) {
    const Plan p = plan(input(100000, 0, 0, 15, 1));
    EXPECT_EQ(p.first, p.insttotal);
    EXPECT_EQ(p.later, std::trunc(p.insttotal / 100) * 100);
}

// Under twelve payments the yearly figure is the whole instalment total; from twelve on it is the
// monthly average times twelve.
TEST(Computeplan, YearlyPaymentUnderAndFromTwelvePayments) {
    const Plan eleven = plan(input(100000, 0, 0, 10, 11), addon);
    EXPECT_EQ(eleven.annualpay, eleven.insttotal);
    const Plan twelve = plan(input(100000, 0, 0, 10, 12), addon);
    EXPECT_EQ(twelve.annualpay, twelve.monthlyavg * 12);
    const Plan thirteen = plan(input(100000, 0, 0, 10, 13), addon);
    EXPECT_EQ(thirteen.annualpay, thirteen.monthlyavg * 12);
}

// remain is price minus down payment, 1000 - (-500) = 1500; a negative down payment is not
// rejected.
TEST(Computeplan, NegativeDownPaymentRaisesTheAmountFinanced) {
    EXPECT_EQ(plan(input(1000, -500, 0, 10, 1), addon).remain, 1500);
}

// Both income figures must be positive; with either one zero or negative, every income figure
// stays zero.
TEST(Computeplan, OneIncomeFigureIsNotEnough) {
    for (const auto& [m, b] : {std::pair{200000.0, 0.0}, {0.0, 400000.0}, {200000.0, -1.0}}) {
        const Plan p = plan(input(100000, 0, 0, 10, 12, m, b), addon);
        EXPECT_FALSE(p.hasincome);
        EXPECT_EQ(p.annualincome, 0);
        EXPECT_EQ(p.monthlyincome, 0);
        EXPECT_EQ(p.payratio, 0);
    }
}

// A yearly income of 0.14 gives a monthly income near 0.0117, so the ratio runs far past 32767 and
// must still equal the truncated quotient.
TEST(Computeplan, PayRatioBeyondSixteenBitsIsNotWrapped) {
    const Plan p = plan(input(10000000, 0, 0, 10, 1, 0.01, 0.01), addon);
    EXPECT_EQ(p.payratio, std::trunc(p.monthlyavg / p.monthlyincome * 100));
    EXPECT_GT(p.payratio, 32767);
}

// So small an effective rate gives a fee ratio of exactly zero, and the plan is accepted with the
// price as its whole total.
TEST(Computeplan, RateTooSmallForTheFormulaGivesNoFee) {
    const Plan p = plan(input(100000, 0, 0, 1e-13, 12));
    EXPECT_EQ(p.feeratio, 0);
    EXPECT_EQ(p.fee, 0);
    EXPECT_EQ(p.insttotal, 100000);
}

// Compared whole with the rejection's message; unsuitableMsg's four lines are apart by single \r
// characters.
constexpr const char* priceMsg = "商品代金を正しく入力してください";
constexpr const char* downpayMsg = "頭金入力が多すぎます";
constexpr const char* rateMsg = "利率を正しく入力してください";
constexpr const char* countMsg = "支払い回数を正しく入力してください";
constexpr const char* unsuitableMsg =
    "入力金額が不適切です\r商品代金が少なすぎる\r頭金、ボーナス額が多すぎる\rなどの理由により処理"
    "できません";

struct RejectCase {
    const char* rule;
    PlanInput in;
    const char* message;
};

class Rejections : public testing::TestWithParam<RejectCase> {};

// Several cases fail more than one check at once, such as a zero price with a zero rate and count,
// so the expected message shows which check runs first.
TEST_P(Rejections, ShowTheFirstFailingTest) {
    EXPECT_EQ(rejection(GetParam().in), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, Rejections,
    testing::Values(
        RejectCase{"price_zero_before_rate_zero", input(0, 0, 0, 0, 0), priceMsg},
        RejectCase{"price_negative", input(-1, 0, 0, 10, 12), priceMsg},
        RejectCase{"downpay_above_price", input(1000, 1001, 0, 0, 0), downpayMsg},
        RejectCase{"rate_zero", input(1000, 0, 0, 0, 0), rateMsg},
        RejectCase{"rate_negative", input(1000, 0, 0, -1, 12), rateMsg},
        RejectCase{"count_zero", input(1000, 0, 0, 10, 0), countMsg},
        RejectCase{"count_negative", input(1000, 0, 0, 10, -3), countMsg},
        RejectCase{"price_equal_to_downpay", input(1000, 1000, 0, 10, 12), unsuitableMsg},
        RejectCase{"less_than_a_yen_per_payment", input(11, 0, 0, 10, 12), unsuitableMsg},
        RejectCase{"one_yen_per_payment_passes", input(12, 0, 0, 10, 12), "(accepted)"},
        RejectCase{"bonuses_take_it_all", input(300000, 0, 50000, 8, 36), unsuitableMsg},
        RejectCase{"amount_overflows", input(1e308, -1e308, 0, 10, 12), unsuitableMsg},
        RejectCase{"infinite_price", input(HUGE_VAL, 0, 0, 10, 12), unsuitableMsg},
        RejectCase{"infinite_rate", input(100000, 0, 0, HUGE_VAL, 12), unsuitableMsg},
        RejectCase{"rate_overflows_the_fee_ratio", input(100000, 0, 0, 1e308, 30000),
                   unsuitableMsg}),
    [](const auto& info) { return std::string(info.param.rule); });

// One message in the main window, three causes in the rejection: less than
// a yen a payment with or without the bonus additions, and amounts too large
// to compute.
TEST(Computeplan, UnsuitableAmountsCarryTheirCause) {
    // One message serves every unsuitable amount, and reason tells the causes apart: 35 yen over
    // 36 payments is under a yen a payment even without bonuses, while 36 yen passes that test
    // only for the bonus addition to leave less than a yen.
    const struct {
        const char* rule;
        PlanInput in;
        RejectReason reason;
    } cases[] = {
        {"nothing financed", input(1000, 1000, 0, 10, 12), RejectReason::remaintoosmall},
        {"eleven yen over twelve payments", input(11, 0, 0, 10, 12), RejectReason::remaintoosmall},
        {"a yen short even without bonuses", input(35, 0, 1, 8, 36), RejectReason::remaintoosmall},
        {"a yen a payment but for the bonuses", input(36, 0, 1, 8, 36),
         RejectReason::bonustoolarge},
        {"bonuses take it all", input(300000, 0, 50000, 8, 36), RejectReason::bonustoolarge},
        {"amount overflows", input(1e308, -1e308, 0, 10, 12), RejectReason::toolarge},
        {"infinite price", input(HUGE_VAL, 0, 0, 10, 12), RejectReason::toolarge},
        {"infinite rate", input(100000, 0, 0, HUGE_VAL, 12), RejectReason::toolarge},
        {"huge price at a huge rate, no bonus", input(1e300, 0, 0, 1e10, 24),
         RejectReason::toolarge},
        {"huge price at a huge rate over sixty", input(1e300, 0, 0, 1e10, 60),
         RejectReason::toolarge},
    };
    // Rejection is compared whole, so both the reason and the message must match.
    for (const auto& c : cases) {
        const PlanResult r = computeplan(c.in, {effective, truncate});
        ASSERT_TRUE(std::holds_alternative<Rejection>(r)) << c.rule;
        EXPECT_EQ(std::get<Rejection>(r), (Rejection{c.reason, unsuitableMsg})) << c.rule;
    }
}

// An add-on rate so high that the 実質年率 it stands for (1200 times the fee
// ratio for one payment) overflows: the plan has a rate no one can state.
TEST(Computeplan, RatesTooLargeToStateAreTooLargeToCompute) {
    // 1200 × 3.276e307 is about 3.9e310, beyond the largest double of about 1.8e308, so the plan
    // is refused as too large.
    const PlanResult r = computeplan(input(2, 0, 4, 3.276e307, 1), {addon, truncate});
    ASSERT_TRUE(std::holds_alternative<Rejection>(r));
    EXPECT_EQ(std::get<Rejection>(r), (Rejection{RejectReason::toolarge, unsuitableMsg}));
}

// Four lines take exactly three carriage returns, and no line feed may appear.
TEST(Computeplan, MultiLineMessageUsesSingleCarriageReturns) {
    const std::string m = rejection(input(1000, 1000, 0, 10, 12));
    EXPECT_EQ(std::count(m.begin(), m.end(), '\r'), 3);
    EXPECT_EQ(m.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace torvika
