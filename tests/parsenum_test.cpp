/*
 * Checks how parsenum reads a field's text into a double, how toint16 rounds a double into a
 * 16-bit count, and how readinput maps seven field texts onto a PlanInput. The table of cases
 * fixes the grammar: blanks anywhere are dropped, the first character outside a number ends it, D
 * serves as an exponent letter like E, &H and &O read hex and octal, full-width forms read as
 * their ASCII counterparts, and text with no number reads as zero. The separate tests cover
 * overflow, the locale, tie rounding and counts out of range.
 */
#include "parsenum.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "planinput.h"

namespace torvika {
namespace {

// rule names the generated test, text is what is typed, and value is what it must read as.
struct ParseCase {
    const char* rule;
    const char* text;
    double value;
};

class Parsenum : public testing::TestWithParam<ParseCase> {};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so 2.5 from "25d-1" passes however the
// power of ten is applied.
TEST_P(Parsenum, Reads) {
    EXPECT_DOUBLE_EQ(parsenum(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Parsenum,
    testing::Values(
        ParseCase{"empty_is_zero", "", 0}, ParseCase{"no_number_is_zero", "abc", 0},
        ParseCase{"blanks_around", " 12 ", 12}, ParseCase{"blanks_inside", "1 2 3", 123},
        ParseCase{"tabs_and_line_feeds", "\t1\n0", 10},
        ParseCase{"comma_ends_the_number", "100,000", 100},
        ParseCase{"unit_ends_the_number", "5万", 5}, ParseCase{"exponent_e", "1.5e3", 1500},
        ParseCase{"exponent_upper_d", "2D2", 200},
        ParseCase{"exponent_lower_d_negative", "25d-1", 2.5},
        ParseCase{"exponent_without_digits_is_not_read", "7e", 7},
        ParseCase{"exponent_sign_without_digits", "7e+x", 7}, ParseCase{"minus", "-7", -7},
        ParseCase{"plus", "+7", 7}, ParseCase{"leading_point", ".5", 0.5},
        ParseCase{"trailing_point", "5.", 5}, ParseCase{"lone_point", ".", 0},
        ParseCase{"lone_sign", "-", 0}, ParseCase{"second_point_ends", "1.2.3", 1.2},
        ParseCase{"hex", "&H1F", 31}, ParseCase{"hex_lower", "&hff", 255},
        ParseCase{"octal", "&O17", 15}, ParseCase{"octal_stops_at_8", "&o78", 7},
        ParseCase{"hex_is_never_wrapped", "&HFFFF", 65535}, ParseCase{"ampersand_alone", "&", 0},
        ParseCase{"hex_float_not_read", "0x10", 0}, ParseCase{"inf_not_read", "inf", 0},
        ParseCase{"nan_not_read", "nan", 0}, ParseCase{"full_width_digits", "１２３", 123},
        ParseCase{"full_width_mixed", "1２.５", 12.5},
        ParseCase{"full_width_point", "１５．５", 15.5}, ParseCase{"full_width_minus", "－５", -5},
        ParseCase{"full_width_plus", "＋７", 7},
        ParseCase{"ideographic_spaces_around", "　１２　", 12},
        ParseCase{"ideographic_space_inside", "１　０００", 1000},
        ParseCase{"full_width_comma_still_ends_the_number", "１００，０００", 100},
        ParseCase{"full_width_exponents", "１．５Ｅ３", 1500},
        ParseCase{"full_width_lower_d_negative_exponent", "２５ｄ－１", 2.5},
        ParseCase{"full_width_hex", "＆Ｈ１０", 16},
        ParseCase{"full_width_hex_letters", "＆ｈＦｆ", 255},
        ParseCase{"full_width_octal", "＆ｏ１７", 15},
        ParseCase{"full_width_letter_outside_a_number_ends_it", "１２Ｘ３", 12},
        ParseCase{"full_width_unit_ends_the_number", "５％", 5},
        ParseCase{"underflow_is_zero", "1e-400", 0}),
    [](const auto& info) { return std::string(info.param.rule); });

// Unlike underflow, which reads as zero, an exponent past a double's range yields infinity with
// the sign kept.
TEST(Parsenum, OverflowIsInfinite) {
    EXPECT_EQ(parsenum("1e400"), HUGE_VAL);
    EXPECT_EQ(parsenum("-1e400"), -HUGE_VAL);
}

// If the German locale is not installed, setlocale returns null and the check runs in the current
// locale; the locale is reset to "C" only when it was changed.
TEST(Parsenum, PointIsDecimalWhateverTheLocale) {
    const char* de = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(parsenum("1.5"), 1.5);
    if (de) std::setlocale(LC_NUMERIC, "C");
}

TEST(Toint16, RoundsTiesToEvenWithinRange) {
    EXPECT_EQ(toint16(2.5), 2);
    EXPECT_EQ(toint16(3.5), 4);
    EXPECT_EQ(toint16(-2.5), -2);
    EXPECT_EQ(toint16(12.5), 12);
    EXPECT_EQ(toint16(13.5), 14);
    EXPECT_EQ(toint16(32767.4), 32767);
    EXPECT_EQ(toint16(-32768.5), -32768);
    EXPECT_FALSE(toint16(32767.5));
    EXPECT_FALSE(toint16(-32769));
    EXPECT_FALSE(toint16(40000));
    EXPECT_FALSE(toint16(NAN));
    EXPECT_FALSE(toint16(HUGE_VAL));
}

// The fields come in the order price, down payment, bonus addition, rate, count, monthly income,
// bonus income; "13.5" becomes a count of 14 by tie rounding, "&H10" reads as 16 and full-width
// "１" as 1.
TEST(Readinput, ReadsTheSevenFieldsInOrder) {
    const PlanInput in = readinput({"100,000", "1 000", "5万", "1.5", "13.5", "&H10", "１"});
    EXPECT_EQ(in.price, 100);
    EXPECT_EQ(in.downpay, 1000);
    EXPECT_EQ(in.bonusadd, 5);
    EXPECT_EQ(in.rate, 1.5);
    EXPECT_EQ(in.count, 14);
    EXPECT_EQ(in.monthlypay, 16);
    EXPECT_EQ(in.bonuspay, 1);
}

// A count out of the 16-bit range reads as 0; 65548 is 65536 + 12, so a conversion that wrapped
// would give 12.
TEST(Readinput, CountBeyondSixteenBitsIsNeverWrapped) {
    EXPECT_EQ(readinput({"", "", "", "", "40000", "", ""}).count, 0);
    EXPECT_EQ(readinput({"", "", "", "", "65548", "", ""}).count, 0);  // would wrap to 12
}

}  // namespace
}  // namespace torvika
