/*
 * Checks the report bytes, from plan to file. A plan input goes through computeplan and then
 * reportbytes. The result is compared byte for byte with fixture files, checked against fixed
 * column positions in the code page, and finally written as calc.txt inside a temporary working
 * directory.
 */
#include "report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cp932.h"
#include "testfiles.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

// Shows the bytes line by line so a failure points at the line and column.
std::string hexlines(const std::string& bytes) {
    // Each byte becomes two hex digits and a space, so buf needs four chars counting the NUL. A
    // break is added after each LF, so the dump's lines follow the report's lines.
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
        if (c == '\n') out += '\n';
    }
    return out;
}

Plan accepted(const PlanInput& in, std::int16_t ratemode, std::int16_t roundmode) {
    // std::get throws if computeplan rejected the input, so a case with an invalid plan fails with
    // an exception instead of comparing anything.
    return std::get<Plan>(computeplan(in, {ratemode, roundmode}));
}

// The same input and modes as the first fixture, report-effective-truncate.txt.
Plan example() { return accepted({100000, 10000, 0, 15, 12, 200000, 400000}, 0, 0); }

struct FixtureCase {
    const char* file;
    PlanInput in;
    int ratemode;
    int roundmode;
};

class ReportFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(ReportFixtures, MatchByteForByte) {
    const auto& c = GetParam();
    const std::string expected = readfile(fs::path(TORVIKA_FIXTURES) / c.file);
    // A fixture read back empty fails here with its name, rather than as a mismatch against the
    // whole report.
    ASSERT_FALSE(expected.empty()) << c.file;
    const std::string actual = reportbytes(accepted(c.in, c.ratemode, c.roundmode));
    EXPECT_EQ(actual, expected) << "actual:\n"
                                << hexlines(actual) << "expected:\n"
                                << hexlines(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, ReportFixtures,
    testing::Values(
        FixtureCase{
            "report-effective-truncate.txt", {100000, 10000, 0, 15, 12, 200000, 400000}, 0, 0},
        FixtureCase{"report-addon-bonus.txt", {300000, 50000, 20000, 8, 24, 0, 0}, 1, 1},
        FixtureCase{"report-count-one.txt", {5000, 0, 0, 15, 1, 0, 0}, 1, 0}));

// Splits the text at each CRLF and drops the CRLF. A CR just before it stays in the piece, so a CR
// CR LF line comes back as "\r". For example "a\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

TEST(Reportbytes, LayoutOfTheFirstExample) {
    const auto l = lines(reportbytes(example()));
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[6], "\r");  // line 7 is CR CR LF
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (i == 6) continue;
        // The 58 bytes of every other line are fields padded to fixed widths, ending in a two-byte
        // unit that starts at byte 56.
        EXPECT_EQ(l[i].size(), 58u) << "line " << i + 1 << ": unit not at byte 56";
    }
    EXPECT_EQ(l[0].substr(0, 2), "\x87\x40");                          // ①
    // From byte 18 the line holds the rate 8.31, then ％ and ） as two bytes each, then three
    // padding spaces.
    EXPECT_EQ(l[3].substr(18, 4 + 4 + 3), "8.31\x81\x93\x81\x6A   ");  // r, ％）, pad(3)
    EXPECT_EQ(l[3].substr(29, 16), "   \x81\x40\x81\x40         ");
    EXPECT_EQ(l[3].substr(45, 6 + 5), "      7,478");
    EXPECT_EQ(l[8].substr(34, 6 + 4 + 2), "          11");  // pad(6) for v, pad(4) for c, c
    EXPECT_EQ(l[8].substr(46), "\x89\xF1\x81\x7E 8,100\x89\x7E");
}

TEST(Reportbytes, ZeroDownPaymentAndCountOneAreEmpty) {
    const auto l = lines(reportbytes(accepted({5000, 0, 0, 15, 1, 0, 0}, 1, 0)));
    // A zero down payment leaves its whole 22-byte field blank, and only the unit follows.
    EXPECT_EQ(l[1].substr(34), std::string(22, ' ') + "\x89\x7E");
    EXPECT_EQ(l[8].substr(34, 17),
              std::string(11 - 5, ' ') + std::string(6, ' ') + "\x89\xF1\x81\x7E ");
}

TEST(Reportbytes, ValueWiderThanItsFieldGetsNoPadding) {
    const auto l = lines(reportbytes(accepted({1e12, 0, 0, 100, 1, 0, 0}, 1, 0)));
    // A 17-char amount does not fit its own field, so it follows the 11 spaces before it with no
    // padding of its own.
    EXPECT_EQ(l[0].substr(34, 11 + 17), std::string(11, ' ') + "1,000,000,000,000");
}

TEST(Cp932, CodePageBytes) {
    EXPECT_EQ(tocp932("①"), "\x87\x40");
    EXPECT_EQ(tocp932("－×％　"), "\x81\x7C\x81\x7E\x81\x93\x81\x40");
    // Text the code page cannot hold makes tocp932 throw rather than write substitute bytes.
    EXPECT_THROW(tocp932("\xF0\x9F\x98\x80"), std::runtime_error);  // no emoji in the code page
}

class InTempDir : public testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        // Named after the process id, so runs in parallel processes do not share a directory. A
        // leftover from a killed run is removed first.
        dir_ = fs::temp_directory_path() / ("torvika-report-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The old directory is restored before removal, and owner permissions are given back, so
        // that remove_all can empty a directory a test made read-only.
        fs::current_path(old_);
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    fs::path old_, dir_;
};

using Writereport = InTempDir;

TEST_F(Writereport, WritesAndReplacesCalcTxt) {
    ASSERT_EQ(writereport(accepted({5000, 0, 0, 15, 1, 0, 0}, 1, 0)), std::nullopt);
    ASSERT_EQ(writereport(example()), std::nullopt);
    EXPECT_EQ(readfile("calc.txt"), reportbytes(example()));
    // Writing twice leaves exactly one entry, calc.txt, holding the second report's bytes.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(Writereport, DirectoryNamedCalcTxtIsReported) {
    fs::create_directory("calc.txt");
    const auto err = writereport(example());
    ASSERT_TRUE(err);
    // A directory in calc.txt's place is reported with the system's EISDIR text and left as the
    // only entry.
    EXPECT_EQ(err->text, std::strerror(EISDIR));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace torvika
