/*
 * Runs each output picture as one named case: a render function is called with a value, and its
 * text must match exactly. The table holds what the functions must produce. fmtyen groups by
 * threes, rounds ties away from zero and prints nothing when the result is zero. fmtrate has no
 * grouping, drops the leading zero and keeps one to three decimals. fmtpercent2 always keeps two
 * decimals. fmtint and shortnum differ only on zero, where shortnum prints "0".
 */
#include "render.h"

#include <gtest/gtest.h>

namespace torvika {
namespace {

// One row of the table: the rendering under test, its input and the exact text it must return.
struct RenderCase {
    // Becomes the test's name through the naming lambda at the end, so it must be unique and
    // contain only letters, digits and underscores.
    const char* rule;
    // Any of the renderers fits, since all take a double and return the text; an empty string
    // stands for a blank field.
    std::string (*render)(double);
    // Inputs past fifteen significant digits check that every digit of the double is printed. For
    // example 4410000000041844 must show all sixteen digits rather than a value rounded to
    // fifteen.
    double value;
    const char* text;
};

class Renderings : public testing::TestWithParam<RenderCase> {};

TEST_P(Renderings, Show) {
    // The input is streamed into the failure message, because the case name alone does not show
    // which number failed.
    EXPECT_EQ(GetParam().render(GetParam().value), GetParam().text) << GetParam().value;
}

// Each row becomes one test. The final lambda names it after its rule, so a failure reads as, for
// example, Pictures/Renderings.Show/yen_negative_tie.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Renderings,
    testing::Values(
        RenderCase{"yen_groups_of_three", fmtyen, 1234567, "1,234,567"},
        RenderCase{"yen_past_the_pattern", fmtyen, 1234567890, "1,234,567,890"},
        RenderCase{"yen_tie_away_from_zero", fmtyen, 2.5, "3"},
        RenderCase{"yen_tie_carries_into_a_group", fmtyen, 999.5, "1,000"},
        RenderCase{"yen_wider_than_the_pattern", fmtyen, 999999999.5, "1,000,000,000"},
        RenderCase{"yen_zero_is_empty", fmtyen, 0, ""},
        RenderCase{"yen_rounds_to_zero_is_empty", fmtyen, 0.4, ""},
        RenderCase{"yen_negative_rounding_to_zero_is_empty", fmtyen, -0.3, ""},
        RenderCase{"yen_negative_tie", fmtyen, -2.5, "-3"},
        RenderCase{"yen_negative_grouped", fmtyen, -1500, "-1,500"},
        RenderCase{"yen_three_digits_no_comma", fmtyen, 999, "999"},
        RenderCase{"yen_huge_shows_every_digit", fmtyen, 1e20, "100,000,000,000,000,000,000"},
        RenderCase{"yen_every_digit_past_fifteen", fmtyen, 4410000000041844,
                   "4,410,000,000,041,844"},
        RenderCase{"yen_exact_tie_past_fifteen_digits_away_from_zero", fmtyen, 990000000000026.5,
                   "990,000,000,000,027"},
        RenderCase{"yen_negative_exact_tie_past_fifteen_digits", fmtyen, -990000000000026.5,
                   "-990,000,000,000,027"},
        RenderCase{"yen_below_the_tie_past_fifteen_digits", fmtyen, 990000000000026.375,
                   "990,000,000,000,026"},
        RenderCase{"yen_largest_double_every_digit", fmtyen, 0x1.fffffffffffffp+1023,
                   "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,"
                   "917,476,803,157,260,780,028,538,760,589,558,632,766,878,171,540,458,953,514,"
                   "382,464,234,321,326,889,464,182,768,467,546,703,537,516,986,049,910,576,551,"
                   "282,076,245,490,090,389,328,944,075,868,508,455,133,942,304,583,236,903,222,"
                   "948,165,808,559,332,123,348,274,797,826,204,144,723,168,738,177,180,919,299,"
                   "881,250,404,026,184,124,858,368"},
        RenderCase{"rate_exact_tie_past_fifteen_digits", fmtrate, 123456789012.0625,
                   "123456789012.063"},
        RenderCase{"rate_two_decimals", fmtrate, 8.30997, "8.31"},
        RenderCase{"rate_first_decimal_always", fmtrate, 8, "8.0"},
        RenderCase{"rate_no_leading_zero", fmtrate, 0.5, ".5"},
        RenderCase{"rate_three_decimals_rounded", fmtrate, 12.3456, "12.346"},
        RenderCase{"rate_hundred", fmtrate, 100, "100.0"},
        RenderCase{"rate_no_grouping", fmtrate, 1234.5, "1234.5"},
        RenderCase{"rate_tiny_tie_rounds_up", fmtrate, 0.0005, ".001"},
        RenderCase{"rate_below_tie_keeps_a_decimal", fmtrate, 0.0004, ".0"},
        RenderCase{"rate_decimal_tie_not_binary", fmtrate, 1.0005, "1.001"},
        RenderCase{"rate_carry_into_whole", fmtrate, 9.9996, "10.0"},
        RenderCase{"rate_zero_is_empty", fmtrate, 0, ""}, RenderCase{"int_plain", fmtint, 3, "3"},
        RenderCase{"int_zero_is_empty", fmtint, 0, ""},
        RenderCase{"int_no_grouping", fmtint, 1234567, "1234567"},
        RenderCase{"int_tie", fmtint, 2.5, "3"}, RenderCase{"int_negative", fmtint, -12, "-12"},
        RenderCase{"short_zero_is_zero", shortnum, 0, "0"},
        RenderCase{"short_plain", shortnum, 11, "11"},
        RenderCase{"short_negative", shortnum, -1, "-1"},
        RenderCase{"percent_two_decimals", fmtpercent2, 16.2164824562, "16.22"},
        RenderCase{"percent_tie_away_from_zero", fmtpercent2, 11.505, "11.51"},
        RenderCase{"percent_keeps_trailing_zeros", fmtpercent2, 15, "15.00"},
        RenderCase{"percent_leading_zero", fmtpercent2, 0.5, "0.50"},
        RenderCase{"percent_zero", fmtpercent2, 0, "0.00"},
        RenderCase{"percent_carry_into_whole", fmtpercent2, 9.995, "10.00"},
        RenderCase{"percent_negative", fmtpercent2, -1.5, "-1.50"},
        RenderCase{"typed_rate_two_decimals", fmtratetyped, 12.5, "12.50"},
        RenderCase{"typed_rate_third_decimal", fmtratetyped, 12.345, "12.345"},
        RenderCase{"typed_rate_rounded_to_three", fmtratetyped, 12.3456, "12.346"},
        RenderCase{"typed_rate_third_rounds_away", fmtratetyped, 9.9951, "9.995"},
        RenderCase{"typed_rate_carry_into_whole", fmtratetyped, 9.9996, "10.00"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
}  // namespace torvika
