#include "parsenum.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace torvika {
namespace {

// The ASCII form of a full-width character a number can contain, or 0. A
// Japanese input method types «１５．５» or «－５» for 15.5 and -5. The
// full-width forms U+FF01..U+FF5E stand 0xFEE0 above their ASCII forms and
// are EF BC 81..BF and EF BD 80..9E in UTF-8.
char asciiform(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF) return 0;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    if ((second != 0xBC && second != 0xBD) || third < 0x80 || third > 0xBF) return 0;
    const char c = static_cast<char>((second == 0xBC ? 0x20 : 0x60) + (third - 0x80));
    constexpr std::string_view numberchars = "0123456789.+-EeDd&HhOoABCFabcf";
    return numberchars.find(c) != std::string_view::npos ? c : 0;
}

// The ideographic space U+3000 (E3 80 80), which full-width input types.
bool isideographicspace(std::string_view text, std::size_t i) {
    return text.substr(i, 3) == "\xE3\x80\x80";
}

// Blanks anywhere are dropped ("1 000" is 1000), and the full-width forms
// read as their ASCII forms.
std::string normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (isideographicspace(text, i)) {
            i += 2;
            continue;
        }
        if (const char ascii = asciiform(text, i)) {
            out += ascii;
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

// "&H1F" or "&O17": a whole number of as many digits as follow, never wrapped.
double radixnumber(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        int d;
        if (isdigit10(c)) {
            d = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            break;
        }
        if (d >= radix) break;
        value = value * radix + d;
    }
    return value;
}

std::size_t skipdigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isdigit10(s[i])) ++i;
    return i;
}

// sign, digits, optional "." and digits, optional exponent introduced by E or D.
double decimalnumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intstart = i;
    i = skipdigits(s, i);
    bool anydigit = i > intstart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracstart = i + 1;
        const std::size_t fracend = skipdigits(s, fracstart);
        if (fracend > fracstart) anydigit = true;
        i = fracend;
    }
    if (!anydigit) return 0;
    std::string number(s.substr(0, i));
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expend = skipdigits(s, j);
        if (expend > j) {
            number += 'e';
            number += s.substr(i + 1, expend - i - 1);
        }
    }
    // Only the characters checked above reach the C reader, and in the "C"
    // locale, so "." is the decimal point whatever the user's locale is.
    // Out of range it gives the limit: ±HUGE_VAL or 0.
    static const locale_t clocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, clocale);
}

}  // namespace

double parsenum(std::string_view text) {
    const std::string s = normalise(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radixnumber(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return radixnumber(std::string_view(s).substr(2), 8);
    }
    return decimalnumber(s);
}

std::optional<std::int16_t> toint16(double value) {
    const double whole = std::nearbyint(value);  // the default rounding: ties to even
    if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

}  // namespace torvika
