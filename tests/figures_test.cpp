#include "figures.h"

#include <gtest/gtest.h>

namespace torvika {
namespace {

struct FitCase {
    const char* rule;
    PlanInput input;
    bool fits;
};

class SheetFit : public testing::TestWithParam<FitCase> {};

// Add-on rate, truncated: the fee is the rate as typed, so each case sets
// exactly the figure it is about.
TEST_P(SheetFit, EveryFigureWithinItsBox) {
    const PlanResult result = computeplan(GetParam().input, Settings{1, 0});
    const Plan* plan = std::get_if<Plan>(&result);
    ASSERT_TRUE(plan);
    EXPECT_EQ(fitssheet(*plan), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SheetFit,
    testing::Values(FitCase{"ten_digit_price", {9999999999, 0, 0, 15, 12, 0, 0}, true},
                    // ⑥ 88,000,000,000,000 is 18 characters; 100,800,000,000,000 is 19.
                    FitCase{"total_of_eighteen_characters", {80e12, 0, 0, 10, 1, 0, 0}, true},
                    FitCase{"total_of_nineteen_characters", {90e12, 0, 0, 12, 1, 0, 0}, false},
                    // 999999.999 ％ and 9999999.999 ％ inside ④'s caption, every amount
                    // small.
                    FitCase{"fee_rate_of_ten_characters", {1, 0, 0, 999999.999, 1, 0, 0}, true},
                    FitCase{
                        "fee_rate_of_eleven_characters", {1, 0, 0, 9999999.999, 1, 0, 0}, false},
                    FitCase{"most_payments", {99999999, 0, 0, 1, 32767, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
}  // namespace torvika
