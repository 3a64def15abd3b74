#pragma once

#include <string>

namespace torvika {

// The picture formats of the result sheet and the report. Every result is
// plain ASCII, so its length in characters is its width in report bytes.
// Rounding is half away from zero; zero shows as the empty text.

std::string fmtyen(double x);    // "###,###,###": 1234567 → "1,234,567"
std::string fmtrate(double x);   // "###.0##":     8.30997 → "8.31", 0.5 → ".5"
std::string fmtint(double x);    // "#########":   1234567 → "1234567"
std::string shortnum(double x);  // plain whole number; zero is "0"
// An amount where an empty text would say nothing: in a sentence, on a
// chart's scale, in a spreadsheet. Rounded as the sheet rounds it, with
// zero written as "0"; fmtyenzero is grouped as the sheet groups it,
// plainyen keeps plain digits: 1234567 → "1,234,567" and "1234567".
std::string fmtyenzero(double x);
std::string plainyen(double x);
// Percentages such as the 実質年率, always with two decimals and a leading zero:
// 16.2249 → "16.22", 0.5 → "0.50", 0 → "0.00".
std::string fmtpercent2(double x);
// The rate a plan was typed with, beside such percentages: two decimals, and
// a third where the rate has one, as the sheet reads it: 12.5 → "12.50",
// 12.345 → "12.345", 12.3456 → "12.346".
std::string fmtratetyped(double x);

}  // namespace torvika
