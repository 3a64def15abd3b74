/*
 * Checks that the quick table's counts are the fixed quoted counts with the sheet's own count
 * merged in ascending order, and that each row equals the plan computed for that count alone.
 * `expectrowsalone` is the shared check: for every row it reruns `computeplan` through `alone`
 * with only the count changed, then compares the result, the effective rate and the due rate.
 * Rejected counts must carry the engine's rejection, and their rates must be zero.
 */
#include "quicktable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rates.h"

namespace torvika {
namespace {

using Counts = std::vector<std::int16_t>;
// These are the fifteen counts every table shows, in ascending order; the expectations below build
// on this list.
const Counts quoted = {1, 2, 3, 5, 6, 10, 12, 15, 18, 20, 24, 30, 36, 48, 60};

TEST(Quickcounts, TheCurrentCountJoinsInOrder) {
    // 12 is already quoted, so it is not added a second time.
    EXPECT_EQ(quickcounts(12), quoted);
    Counts seven = quoted;
    // 7 falls between 6 (index 4) and 10 (index 5), so it goes in at index 5.
    seven.insert(seven.begin() + 5, 7);
    EXPECT_EQ(quickcounts(7), seven);
    Counts longest = quoted;
    // 32767 is the largest `std::int16_t`; being past 60, it lands at the end.
    longest.push_back(32767);
    EXPECT_EQ(quickcounts(32767), longest);
}

TEST(Quickcounts, NoCountOfItsOwnWhenThereIsNone) {
    // A count of zero or below adds no row, so the list stays as quoted.
    EXPECT_EQ(quickcounts(0), quoted);
    EXPECT_EQ(quickcounts(-5), quoted);
}

// `in` is taken by value, so setting the count changes only this copy and leaves the caller's
// input intact.
PlanResult alone(PlanInput in, std::int16_t count, Settings settings, const PaymentTerms& terms) {
    in.count = count;
    return computeplan(in, settings, terms);
}

void expectrowsalone(const PlanInput& in, Settings settings, const PaymentTerms& terms = {}) {
    const std::vector<QuickRow> rows = quicktable(in, settings, terms);
    // The rows must match `quickcounts` for the input's own count in number and, checked next, in
    // order.
    ASSERT_EQ(rows.size(), quickcounts(in.count).size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QuickRow& row = rows[i];
        EXPECT_EQ(row.count, quickcounts(in.count)[i]);
        EXPECT_EQ(row.result, alone(in, row.count, settings, terms)) << row.count;
        const Plan* plan = std::get_if<Plan>(&row.result);
        // A row without a `Plan` must hold 0 for both rates rather than a left-over value.
        EXPECT_EQ(row.effective, plan ? effectiveannualrate(*plan) : 0) << row.count;
        EXPECT_EQ(row.due, plan ? duerate(*plan) : 0) << row.count;
    }
}

TEST(Quicktable, EveryRowIsThePlanOfItsCount) {
    expectrowsalone({100000, 10000, 0, 15, 7, 200000, 400000}, {0, 0});
    expectrowsalone({298000, 50000, 30000, 12.5, 24, 0, 0}, {0, 2});
    expectrowsalone({300000, 50000, 20000, 8, 24, 0, 0}, {1, 1});
}

// Every count follows the terms: bonus months and a first payment three
// months on change the rows' plans and rates.
TEST(Quicktable, EveryRowFollowsTheTerms) {
    // The base date feeds `defaultterms`; the next two lines move the first payment three months
    // on and take bonuses in chosen months.
    PaymentTerms terms = defaultterms({2027, 3, 1});
    terms.monthstofirst = 3;
    terms.bonusrule = BonusRule::chosenmonths;
    const PlanInput in{298000, 50000, 30000, 12.5, 7, 0, 0};
    expectrowsalone(in, {}, terms);
    const std::vector<QuickRow> rows = quicktable(in, {}, terms);
    const auto ten =
        std::find_if(rows.begin(), rows.end(), [](const QuickRow& r) { return r.count == 10; });
    ASSERT_NE(ten, rows.end());
    // Under these terms a 10-payment plan takes exactly two bonus payments.
    EXPECT_EQ(std::get<Plan>(ten->result).bonuscount, 2);
}

// Forty yen cannot be paid in more than forty payments: those rows carry
// their rejection, the others their plans.
TEST(Quicktable, RejectedCountsCarryTheirRejection) {
    // With 40 yen and 15 %, every count up to 40 makes a plan and every count above 40 is rejected
    // as `remaintoosmall`; the loop checks both sides.
    const PlanInput in{40, 0, 0, 15, 40, 0, 0};
    expectrowsalone(in, {});
    for (const QuickRow& row : quicktable(in, {})) {
        const Rejection* rejection = std::get_if<Rejection>(&row.result);
        EXPECT_EQ(rejection != nullptr, row.count > 40) << row.count;
        if (rejection) {
            EXPECT_EQ(rejection->reason, RejectReason::remaintoosmall);
        }
    }
    // With a 0 % rate, every row, whatever its count, is rejected for the rate.
    for (const QuickRow& row : quicktable({100000, 0, 0, 0, 12, 0, 0}, {})) {
        ASSERT_TRUE(std::holds_alternative<Rejection>(row.result));
        EXPECT_EQ(std::get<Rejection>(row.result).reason, RejectReason::rate);
    }
}

}  // namespace
}  // namespace torvika
