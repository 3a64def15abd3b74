/*
 * GoogleTest cases for reading and writing the settings file, each in a fresh temporary working
 * directory. Loads start from the values 11 and 22, so any field the reader rejects shows up as
 * that value kept. Parameterised tables pin down the reader's parsing rules and the writer's exact
 * bytes. Further cases cover large files, unreadable files, directories and pipes, and the error
 * texts savesettings returns, one per failing step.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "filesizelimit.h"
#include "settings.h"
#include "settings_testsupport.h"

namespace torvika {
namespace {

// Values no settings file here holds, so a read that fails shows as the value
// staying put.
constexpr std::int16_t keptrate = 11;
constexpr std::int16_t keptround = 22;

class SettingsFile : public testing::Test {
protected:
    // loadsettings receives the current settings and returns them with whatever fields the file
    // supplies replaced.
    void load() { settings = loadsettings(settings); }
    void expectsettings(std::int16_t rate, std::int16_t round) const {
        EXPECT_EQ(settings.ratemode, rate);
        EXPECT_EQ(settings.roundmode, round);
    }
    tempworkdir dir;
    // Starts at the kept values; tests that need other start values assign them.
    Settings settings{keptrate, keptround};
};

TEST_F(SettingsFile, NoFileLeavesTheStartValues) {
    // Starting from 0,0 rather than the kept values shows that a missing file returns exactly what
    // was passed in.
    settings = {0, 0};
    load();
    expectsettings(0, 0);
}

struct LoadCase {
    // Names the generated test through the name generator at the end of the instantiation.
    const char* rule;
    std::string bytes;
    std::int16_t rate;
    std::int16_t round;
};

class LoadSettings : public SettingsFile, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSettings, Reads) {
    writefile(settingsfilename, GetParam().bytes);
    load();
    expectsettings(GetParam().rate, GetParam().round);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSettings,
    testing::Values(LoadCase{"as_written", " 1 \r\n 2 \r\n", 1, 2},
                    LoadCase{"crlf_without_blanks", "1\r\n2\r\n", 1, 2},
                    LoadCase{"lf_only", "1\n2\n", 1, 2},
                    LoadCase{"first_line_only", " 1 \r\n", 1, keptround},
                    LoadCase{"first_number_without_line_end", "1", 1, keptround},
                    LoadCase{"comma_on_one_line", "1,2", 1, 2},
                    LoadCase{"blanks_around_the_comma", "1 , 2", 1, 2},
                    LoadCase{"blank_separates_on_one_line", "1 2", 1, 2},
                    LoadCase{"tab_separates", "1\t2", 1, 2},
                    LoadCase{"blank_lines_before_each_number", "\r\n\r\n1\r\n\r\n\n2", 1, 2},
                    LoadCase{"empty_file", "", keptrate, keptround},
                    LoadCase{"empty_field_before_comma", ",2", keptrate, 2},
                    LoadCase{"two_commas_leave_an_empty_field", "1,,2", 1, keptround},
                    LoadCase{"negative_and_16_bit_limits", "-32768\r\n32767\r\n", -32768, 32767},
                    LoadCase{"beyond_16_bits_is_kept", "32768\r\n-32769\r\n", keptrate, keptround},
                    LoadCase{"huge_numbers_are_kept", "99999999999999999999\r\n1e400\r\n", keptrate,
                             keptround},
                    LoadCase{"fractions_round_ties_to_even", "1.5\r\n2.5\r\n", 2, 2},
                    LoadCase{"small_fractions_round_to_zero", "0.4\r\n-.5\r\n", 0, 0},
                    LoadCase{"exponent", "1e2\r\n2D1\r\n", 100, 20},
                    LoadCase{"text_is_kept_and_the_next_field_read", "abc\r\n2\r\n", keptrate, 2},
                    LoadCase{"number_followed_by_text", "12abc\r\n1x\r\n", 12, 1},
                    LoadCase{"plus_sign", "+1\r\n", 1, keptround},
                    LoadCase{"hexadecimal_is_not_decimal", "&H1\r\n&O2\r\n", keptrate, keptround},
                    LoadCase{"full_width_digit_is_not_ascii", "１\r\n2\r\n", keptrate, 2},
                    LoadCase{"quoted_number_is_text", "\"1\"\r\n", keptrate, keptround},
                    LoadCase{"binary_junk", "\x00\x01\xff\xfe\r\n\x80 1"s, keptrate, keptround},
                    LoadCase{"nul_ends_the_number", "1\x00junk\r\n2"s, 1, 2}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST_F(SettingsFile, OnlyTheStartOfALargeFileIsRead) {
    // Reading stops early: 1 MiB of trailing text does not hide two leading numbers, but 1 MiB of
    // leading blanks does, and so does a number a million digits long.
    writefile(settingsfilename, "1\r\n2\r\n" + std::string(1 << 20, 'x'));
    load();
    expectsettings(1, 2);

    // Reset, since the first load replaced the kept values.
    settings = {keptrate, keptround};
    writefile(settingsfilename, std::string(1 << 20, ' ') + "1\r\n2\r\n");
    load();
    expectsettings(keptrate, keptround);

    writefile(settingsfilename, std::string(1 << 20, '9'));
    load();
    expectsettings(keptrate, keptround);
}

TEST_F(SettingsFile, WhatIsNoReadableFileIsPassedOver) {
    writefile(settingsfilename, "1\r\n2\r\n");
    // Mode 0 stops only an ordinary user, which main makes of the process before any test.
    ASSERT_EQ(chmod(settingsfilename, 0), 0);
    load();
    expectsettings(keptrate, keptround);
    std::remove(settingsfilename);

    ASSERT_EQ(mkdir(settingsfilename, 0777), 0);
    load();
    expectsettings(keptrate, keptround);
    rmdir(settingsfilename);

    // A pipe with nobody writing would hold up a plain read for ever.
    ASSERT_EQ(mkfifo(settingsfilename, 0666), 0);
    // The load must return without hanging; tempworkdir's cleanup removes the FIFO.
    load();
    expectsettings(keptrate, keptround);
}

struct SaveCase {
    const char* rule;
    std::int16_t rate;
    std::int16_t round;
    const char* bytes;
};

class SaveSettings : public SettingsFile, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveSettings, WritesTwoLinesAndReadsThemBack) {
    // The old contents are longer than the new bytes, so the save must shorten the file rather
    // than overwrite it in place.
    writefile(settingsfilename, std::string(100, 'x'));
    settings = {GetParam().rate, GetParam().round};
    EXPECT_TRUE(savesettings(settings).empty());
    EXPECT_EQ(readfile(settingsfilename), GetParam().bytes);
    // No temporary or backup file is left beside the settings file.
    EXPECT_EQ(directorynames(), std::vector<std::string>{settingsfilename});

    // Reloading from the kept values proves the saved bytes read back as the saved settings.
    settings = {keptrate, keptround};
    load();
    expectsettings(GetParam().rate, GetParam().round);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSettings,
    testing::Values(SaveCase{"add_on_and_half_up", 1, 2, " 1 \r\n 2 \r\n"},
                    SaveCase{"defaults", 0, 0, " 0 \r\n 0 \r\n"},
                    SaveCase{"minus_in_place_of_the_space", -1, 2, "-1 \r\n 2 \r\n"},
                    SaveCase{"limits", -32768, 32767, "-32768 \r\n 32767 \r\n"}),
    [](const auto& info) { return std::string(info.param.rule); });

// The error texts as strerror gives them, the form in which savesettings reports each failure.
std::vector<std::string> texts(std::initializer_list<int> errors) {
    std::vector<std::string> out;
    for (const int e : errors) out.emplace_back(std::strerror(e));
    return out;
}

TEST_F(SettingsFile, SavingWhereNoFileWasCreatesIt) {
    EXPECT_TRUE(savesettings({1, 2}).empty());
    EXPECT_EQ(readfile(settingsfilename), " 1 \r\n 2 \r\n");
    EXPECT_EQ(directorynames(), std::vector<std::string>{settingsfilename});
}

constexpr const char* oldbytes = " 0 \r\n 0 \r\n";

TEST_F(SettingsFile, WriteProtectedFileGivesOneTextPerFailingStep) {
    writefile(settingsfilename, oldbytes);
    ASSERT_EQ(chmod(settingsfilename, 0444), 0);
    settings = {1, 2};
    EXPECT_EQ(savesettings(settings), texts({EACCES, EBADF, EBADF}));
    EXPECT_EQ(readfile(settingsfilename), oldbytes);
    EXPECT_EQ(directorynames(), std::vector<std::string>{settingsfilename});
    // The failed save leaves settings as they were set.
    expectsettings(1, 2);
}

// Nobody reads the pipe, so opening it to write would wait for ever.
TEST_F(SettingsFile, PipeInPlaceOfTheFileIsReportedAtOnce) {
    ASSERT_EQ(mkfifo(settingsfilename, 0666), 0);
    // ENXIO is what POSIX gives a non-blocking write-only open of a FIFO that has no reader.
    EXPECT_EQ(savesettings({1, 2}), texts({ENXIO, EBADF, EBADF}));
    EXPECT_EQ(directorynames(), std::vector<std::string>{settingsfilename});
}

TEST_F(SettingsFile, SizeLimitFailsTheLineItHits) {
    writefile(settingsfilename, oldbytes);
    settings = {1, 2};
    {
        // With a size limit of 0, two texts are expected, both EFBIG, and the file keeps its old
        // bytes.
        const FileSizeLimit limit(0);
        EXPECT_EQ(savesettings(settings), texts({EFBIG, EFBIG}));
    }
    EXPECT_EQ(readfile(settingsfilename), oldbytes);
    {
        // With 7 bytes allowed, the first 5-byte line fits, but the second, which would end at
        // byte 10, does not.
        const FileSizeLimit limit(7);
        EXPECT_EQ(savesettings(settings), texts({EFBIG}));
    }
    EXPECT_EQ(readfile(settingsfilename), oldbytes);
    EXPECT_EQ(directorynames(), std::vector<std::string>{settingsfilename});
}

}  // namespace
}  // namespace torvika

int main(int argc, char** argv) {
    // Root is dropped before any test, so the permission cases behave as they do for ordinary
    // users.
    torvika::runasordinaryuser();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
