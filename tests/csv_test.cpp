#include "csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "render.h"
#include "testfiles.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

// Shows each line of the bytes on its own, CR and LF made visible, so a
// failure points at the line.
std::string visiblelines(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\r') {
            out += "<CR>";
        } else if (c == '\n') {
            out += "<LF>\n";
        } else {
            out += c;
        }
    }
    return out;
}

// 98,765.5 yen, a 5,000 yen bonus, 15 % effective over 13 payments from
// November: the half yen of payment 1 and its 元金 round up, the bonus falls
// in payments 6 and 12, and the months run into the next year.
TEST(Schedulecsv, MatchesFixtureByteForByte) {
    const Plan p = std::get<Plan>(computeplan({98765.5, 0, 5000, 15, 13}, {0, 0}));
    const std::string actual = schedulecsv(computeschedule(p), {2026, 11});
    const std::string expected =
        readfile(fs::path(TORVIKA_FIXTURES) / "schedule-fractional-bonus.csv");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(actual, expected) << "actual:\n"
                                << visiblelines(actual) << "expected:\n"
                                << visiblelines(expected);
}

std::string csvlines(const std::vector<std::vector<std::string>>& lines) {
    std::string out;
    for (const auto& cells : lines) appendcsvline(out, cells);
    return out;
}

TEST(Csvlines, QuoteOnlyCellsThatNeedIt) {
    EXPECT_EQ(csvbom, "\xEF\xBB\xBF");
    EXPECT_EQ(csvlines({{"a", "", "支払額"}, {"1"}}), "a,,支払額\r\n1\r\n");
    EXPECT_EQ(csvlines({{"1,000", "say \"hi\"", "two\r\nlines", "lf\n", "cr\r"}}),
              "\"1,000\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"lf\n\",\"cr\r\"\r\n");
}

TEST(Plainyen, RoundsAsTheSheetDoes) {
    const struct {
        double x;
        const char* text;
    } cases[] = {{0, "0"},
                 {-0.4, "0"},
                 {0.5, "1"},
                 {2.5, "3"},
                 {-2.5, "-3"},
                 {1234567, "1234567"},
                 {-1234567.49, "-1234567"}};
    for (const auto& c : cases) EXPECT_EQ(plainyen(c.x), c.text) << c.x;
}

}  // namespace
}  // namespace torvika
