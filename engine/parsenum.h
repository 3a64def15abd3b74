#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torvika {

// Reads a number the lenient way the input fields are read: blanks anywhere
// (the ideographic space too) are ignored, the full-width forms of digits,
// signs, point and exponent and radix letters read as their ASCII forms,
// reading stops at the first character that cannot continue the
// number, and text that does not begin with a number reads as 0. Never fails.
double parsenum(std::string_view text);

// An ASCII decimal digit, whatever the locale says a digit is.
constexpr bool isdigit10(char c) { return c >= '0' && c <= '9'; }

// Rounds to the nearest whole number, ties to the even neighbour; nothing when
// the result does not fit a 16-bit payment count.
std::optional<std::int16_t> toint16(double value);

}  // namespace torvika
