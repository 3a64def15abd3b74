#include "quickcells.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "csv.h"
#include "testfiles.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

constexpr Settings addon{1, 0};

// 100,000 yen, 10,000 down, 10,000 in bonus months, 6 % add-on, with both
// incomes: the fee is 5,400 at every count; 60 payments would carry 100,000
// of bonus additions on 90,000 financed.
constexpr PlanInput addonbonus{100000, 10000, 10000, 6, 12, 200000, 400000};

std::vector<std::string> cells(const QuickRow& row, bool shown) {
    std::vector<std::string> out;
    for (const auto& column : quickcolumns)
        out.push_back((shown ? column.shown : column.plain)(row));
    return out;
}

const QuickRow& rowof(const std::vector<QuickRow>& rows, int count) {
    for (const QuickRow& row : rows)
        if (row.count == count) return row;
    throw std::out_of_range("no row for the count");
}

TEST(Quickcsv, MatchesFixtureByteForByte) {
    const std::string expected = readfile(fs::path(TORVIKA_FIXTURES) / "quick-addon-bonus.csv");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(quickcsv(quicktable(addonbonus, addon)), expected);
}

// On the screen amounts are grouped and a zero is left empty, as on the
// sheet; the CSV writes plain digits and 0, but no ratio where there is no
// income to compare with.
TEST(Quickcells, ShownAsTheSheetPlainForASpreadsheet) {
    const std::vector<QuickRow> rows = quicktable(addonbonus, addon);
    const std::vector<std::string> twelve = {"12",    "6.00",  "10.90", "10.16", "5,400", "105,400",
                                             "7,200", "6,200", "2",     "7,950", "2"};
    EXPECT_EQ(cells(rowof(rows, 12), true), twelve);
    EXPECT_EQ(cells(rowof(rows, 36), true).back(), "");
    EXPECT_EQ(cells(rowof(rows, 36), false).back(), "0");

    PlanInput noincome = addonbonus;
    noincome.monthlypay = 0;
    const std::vector<QuickRow> without = quicktable(noincome, addon);
    const QuickRow& one = rowof(without, 1);
    EXPECT_EQ(cells(one, true)[8], "0");  // no bonus payment is a count, not an amount
    EXPECT_EQ(cells(one, true).back(), "");
    EXPECT_EQ(cells(one, false).back(), "");
}

// A refused count says why in its first figure, from the engine's cause,
// the same on the screen and in the CSV, and leaves the other figures empty.
TEST(Quickcells, RefusedCountsSayWhy) {
    const struct {
        const char* rule;
        PlanInput in;
        Settings settings;
        std::vector<int> counts;
        const char* reason;
    } cases[] = {
        {"less than a yen a payment",
         {30, 0, 0, 10, 1, 0, 0},
         {},
         {36, 48, 60},
         "回数が多すぎます"},
        {"bonus additions beyond the amount financed",
         {298000, 50000, 30000, 12.5, 24, 0, 0},
         {},
         {60},
         "ボーナス加算額が多すぎます"},
        {"an amount too large to compute, with no bonus",
         {1e300, 0, 0, 1e10, 1, 0, 0},
         {},
         {24, 30, 36, 48, 60},
         "金額が大きすぎます"},
        {"no rate", {100000, 0, 0, 0, 12, 0, 0}, {}, {1, 60}, "利率が正しくありません"},
    };
    for (const auto& c : cases) {
        const std::vector<QuickRow> rows = quicktable(c.in, c.settings);
        for (const int count : c.counts) {
            std::vector<std::string> expected(quickcolumns.size());
            expected[0] = std::to_string(count);
            expected[1] = c.reason;
            EXPECT_EQ(cells(rowof(rows, count), true), expected) << c.rule << ", " << count;
            EXPECT_EQ(cells(rowof(rows, count), false), expected) << c.rule << ", " << count;
        }
    }
}

}  // namespace
}  // namespace torvika
