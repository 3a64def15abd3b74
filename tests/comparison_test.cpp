/*
 * Checks the comparison sheet built from several plans. comparisonrows turns plans into captioned
 * rows, each figure carrying a shown text and a difference against the first plan. comparisoncsv
 * writes those rows as CSV, checked byte for byte against a fixture file. withdifference joins a
 * figure to its difference the way the window shows it. Every plan comes from computeplan through
 * planof.
 */
#include "comparison.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "csv.h"
#include "testfiles.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

// The first field picks the rate method: the rows show plans made with 0 as 実質年率 and those made
// with 1 as アドオン.
constexpr Settings effective{0, 0};
constexpr Settings addon{1, 0};

// std::get throws std::bad_variant_access when computeplan returns its other alternative, so an
// input it refuses fails the test with an exception.
Plan planof(const PlanInput& input, Settings settings, const PaymentTerms& terms) {
    return std::get<Plan>(computeplan(input, settings, terms));
}

// 300,000 over 24 at 12 %; the same with 60,000 down, 20,000 in July and
// December, 6 % add-on over 36; and the first again over a single payment,
// with incomes given.
std::vector<Plan> threeplans() {
    const PaymentTerms terms = defaultterms({2026, 4, 10});
    // Only bonusrule differs, so 案2's 20,000 bonus falls in chosen months, shown in the rows as
    // 7月・12月.
    PaymentTerms chosen = terms;
    chosen.bonusrule = BonusRule::chosenmonths;
    return {
        planof({300000, 0, 0, 12, 24, 0, 0}, effective, terms),
        planof({300000, 60000, 20000, 6, 36, 0, 0}, addon, chosen),
        planof({300000, 0, 0, 12, 1, 250000, 500000}, effective, terms),
    };
}

// There are only two differences because 案1 is the base: its own difference is always empty, as
// the loop checks separately.
struct Expected {
    const char* caption;
    std::array<const char*, 3> shown;
    std::array<const char*, 2> differences;  // of 案2 and 案3
};

TEST(Comparison, RowsAndDifferencesAgainstTheFirstPlan) {
    const std::vector<Plan> plans = threeplans();
    const std::vector<ComparisonRow> rows = comparisonrows(plans);
    const Expected expected[] = {
        {"商品代金", {"300,000", "300,000", "300,000"}, {"", ""}},
        {"頭金", {"", "60,000", ""}, {"+60,000", ""}},
        {"ボーナス加算額", {"", "20,000", ""}, {"+20,000", ""}},
        {"利率", {"12.00", "6.00", "12.00"}, {"\u22126.00", ""}},
        {"利率計算方式", {"実質年率", "アドオン", "実質年率"}, {"", ""}},
        {"支払回数", {"24", "36", "1"}, {"+12", "\u221223"}},
        {"ボーナス月", {"なし", "7月・12月", "なし"}, {"", ""}},
        {"支払期間",
         {"2026年5月27日～2028年4月27日", "2026年5月27日～2029年4月27日",
          "2026年5月27日～2026年5月27日"},
         {"", ""}},
        {"分割払手数料", {"38,929", "14,400", "2,999"}, {"\u221224,529", "\u221235,930"}},
        {"支払総額", {"338,929", "314,400", "302,999"}, {"\u221224,529", "\u221235,930"}},
        {"1回目", {"14,629", "4,900", "302,999"}, {"\u22129,729", "+288,370"}},
        {"2回目以降", {"14,100", "3,700", ""}, {"\u221210,400", ""}},
        {"ボーナス併用回数", {"0", "6", "0"}, {"+6", ""}},
        {"月平均支払額", {"14,122", "7,067", "302,999"}, {"\u22127,055", "+288,877"}},
        // Compared as shown: 12.00 against 12.02, whatever the digits behind.
        {"実質年率", {"12.02", "3.94", "12.00"}, {"\u22128.08", "\u22120.02"}},
        {"100円当たり手数料", {"12.98", "6.00", "1.00"}, {"\u22126.98", "\u221211.98"}},
        // Only 案3 gave incomes: nothing to compare it with.
        {"平均支払い割合", {"", "", "90"}, {"", ""}},
    };
    // Asserted rather than expected, so a wrong row count stops the test before expected is
    // indexed past its end.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ComparisonRow& row = rows[r];
        const Expected& want = expected[r];
        // Each failure inside the loop then names the row it came from.
        SCOPED_TRACE(row.caption);
        EXPECT_STREQ(row.caption, want.caption);
        ASSERT_EQ(row.figures.size(), 3U);
        for (std::size_t p = 0; p < 3; ++p) EXPECT_EQ(row.figures[p].shown, want.shown[p]) << p;
        EXPECT_EQ(row.figures[0].difference, "");
        EXPECT_EQ(row.figures[1].difference, want.differences[0]);
        EXPECT_EQ(row.figures[2].difference, want.differences[1]);
    }
}

// Plain digits and 0 for a spreadsheet, no differences, a column per plan
// and no more.
TEST(Comparison, CsvHasAColumnPerPlan) {
    const std::vector<Plan> plans = threeplans();
    const std::string expected = readfile(fs::path(TORVIKA_FIXTURES) / "compare-three.csv");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(comparisoncsv(comparisonrows(plans)), expected);
    // With one plan the first line is the byte order mark, an empty corner cell and 案1 alone.
    const std::string one = comparisoncsv(comparisonrows(std::span(plans).first(1)));
    EXPECT_EQ(one.substr(0, one.find("\r\n")), "\xEF\xBB\xBF,案1");
}

// Two rates that round alike to two decimals are two plans: the rate is
// shown to its third decimal, beside the fees it makes differ.
TEST(Comparison, RatesTypedWithAThirdDecimalDiffer) {
    const PaymentTerms terms = defaultterms({2026, 4, 10});
    const std::vector<Plan> plans = {planof({300000, 0, 0, 12.345, 24, 0, 0}, effective, terms),
                                     planof({300000, 0, 0, 12.35, 24, 0, 0}, effective, terms)};
    const std::vector<ComparisonRow> rows = comparisonrows(plans);
    // Index 3 assumes 利率 is the fourth row, which the caption check confirms before any figure is
    // read.
    const ComparisonRow& rate = rows[3];
    ASSERT_STREQ(rate.caption, "利率");
    EXPECT_EQ(rate.figures[0].shown, "12.345");
    // 12.35 − 12.345 gives +0.005, which appears only because the rate keeps its third decimal.
    EXPECT_EQ(withdifference(rate.figures[1]), "12.35 (+0.005)");
    EXPECT_NE(comparisoncsv(rows).find("利率,12.345,12.35\r\n"), std::string::npos);
}

TEST(Comparison, DifferenceBesideTheFigure) {
    EXPECT_EQ(withdifference({"314,400", "314400", "\u221224,529"}), "314,400 (\u221224,529)");
    EXPECT_EQ(withdifference({"300,000", "300000", ""}), "300,000");
    // An empty shown text falls back to the plain value when there is a difference to show beside
    // it; with no difference it stays empty, as the next line checks.
    EXPECT_EQ(withdifference({"", "0", "\u221260,000"}), "0 (\u221260,000)");
    EXPECT_EQ(withdifference({"", "0", ""}), "");
}

}  // namespace
}  // namespace torvika
