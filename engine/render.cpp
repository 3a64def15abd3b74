#include "render.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace torvika {
namespace {

// Every figure of a calculation passes through here, so the digits are built
// in place, without heap allocation.

constexpr int significant = 15;  // as many decimal digits as a double holds
constexpr int maxplaces = 3;
// DBL_MAX has 309 integer digits; one more for a carry, and the decimals.
constexpr int maxdigits = 310 + maxplaces;
// Every double of 2^36 or more is a multiple of 2^-16, so sixteen decimals
// write it exactly. Only such values lack a digit in the 15-digit form: with
// three decimals shown, that takes 10^11 or more.
constexpr int exactplaces = 16;

// A number rounded half away from zero to a number of decimals, as digits.
// The rounding works on the decimal form of the number (15 significant
// digits), so 1.0005 rounds to 1.001 although its binary value lies a hair
// below the tie. Where that form cannot hold every digit shown and the next
// one, which decides the rounding, the exact binary value is rounded instead,
// so amounts of 10^14 yen and more keep their last digits.
class Rounded {
public:
    Rounded(double x, int places);
    bool negative() const { return negative_; }
    std::string_view whole() const {
        return {digits_ + start_, static_cast<std::size_t>(point_ - start_)};
    }
    std::string_view frac() const { return {digits_ + point_, static_cast<std::size_t>(places_)}; }

private:
    bool iszero() const {
        return start_ == point_ && frac().find_first_not_of('0') == std::string_view::npos;
    }
    void setzero();
    void setwhole(std::uint64_t n);
    void setdecimal(double magnitude);
    void setexact(double magnitude);
    void keeprounded(std::string_view digits, int pointpos);

    int places_;
    int start_ = 0;  // first integer digit shown: no leading zeros, none for 0
    int point_ = 0;  // the decimals start here
    bool negative_ = false;
    char digits_[maxdigits + 1];
};

Rounded::Rounded(double x, int places) : places_(places) {
    const double magnitude = std::fabs(x);
    if (x == 0 || !std::isfinite(x)) {
        setzero();
        return;
    }
    // A whole number of at most 15 digits is its own decimal form: no digit
    // beyond the point can round it.
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        setwhole(static_cast<std::uint64_t>(magnitude));
    } else {
        setdecimal(magnitude);
    }
    negative_ = x < 0 && !iszero();  // a negative amount that rounds to zero has no sign
}

void Rounded::setzero() {
    start_ = point_ = 0;
    for (int i = 0; i < places_; ++i) digits_[i] = '0';
}

void Rounded::setwhole(std::uint64_t n) {
    point_ = std::to_chars(digits_, digits_ + maxdigits, n).ptr - digits_;
    start_ = 0;
    for (int i = 0; i < places_; ++i) digits_[point_ + i] = '0';
}

void Rounded::setdecimal(double magnitude) {
    char sci[32];  // d.ddddddddddddddde±XX
    const char* const end = std::to_chars(sci, sci + sizeof sci, magnitude,
                                          std::chars_format::scientific, significant - 1)
                                .ptr;
    const char* e = sci + 2 + (significant - 1);
    const bool negexp = e[1] == '-';
    int exponent = 0;
    std::from_chars(e + 2, end, exponent);
    const int pointpos = (negexp ? -exponent : exponent) + 1;  // integer digits
    if (pointpos + places_ >= significant) {
        setexact(magnitude);
        return;
    }
    char digits[significant];
    digits[0] = sci[0];
    std::copy(sci + 2, sci + 1 + significant, digits + 1);
    keeprounded({digits, significant}, pointpos);
}

void Rounded::setexact(double magnitude) {
    char fixed[maxdigits + 1 + exactplaces];
    char* const end =
        std::to_chars(fixed, fixed + sizeof fixed, magnitude, std::chars_format::fixed, exactplaces)
            .ptr;
    const int pointpos = static_cast<int>(end - fixed) - 1 - exactplaces;
    std::copy(fixed + pointpos + 1, end, fixed + pointpos);  // without the point
    keeprounded({fixed, static_cast<std::size_t>(pointpos + exactplaces)}, pointpos);
}

// Keeps the digits down to the last decimal place and rounds on the next one.
// digits are the number's digits without the point, pointpos of them before
// it, and at least one more than are kept.
void Rounded::keeprounded(std::string_view digits, int pointpos) {
    const int keep = pointpos + places_;
    if (keep < 0) {
        setzero();
        return;
    }
    // Slot 0 stays free for a carry out of the first digit.
    char* const kept = digits_ + 1;
    std::copy_n(digits.data(), keep, kept);
    int n = keep;
    if (digits[keep] >= '5') {
        int i = keep - 1;
        for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            digits_[0] = '1';  // 9.9996 → 10.000: one digit more, in the spare slot
            ++n;
        }
    }
    const int first = n > keep ? 0 : 1;  // where the kept digits begin in digits_
    // Fewer digits than decimals: zeros go in front of them.
    if (n < places_) {
        const int pad = places_ - n;
        for (int i = n - 1; i >= 0; --i) digits_[first + pad + i] = digits_[first + i];
        for (int i = 0; i < pad; ++i) digits_[first + i] = '0';
        n = places_;
    }
    point_ = first + n - places_;
    start_ = first;
    while (start_ < point_ && digits_[start_] == '0') ++start_;
}

std::string withsign(const Rounded& r, std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    if (r.negative()) out += '-';
    out += text;
    return out;
}

// A leading zero and every decimal rounded to.
std::string withpoint(const Rounded& r) {
    const std::string_view whole = r.whole();
    std::string out;
    out.reserve(whole.size() + 3 + r.frac().size());  // sign, a leading zero, the point
    if (r.negative()) out += '-';
    out += whole.empty() ? "0" : whole;
    out += '.';
    out += r.frac();
    return out;
}

}  // namespace

std::string fmtyen(double x) {
    const Rounded r(x, 0);
    const std::string_view whole = r.whole();
    const std::size_t n = whole.size();
    std::string out;
    out.reserve(1 + n + n / 3);
    if (r.negative()) out += '-';
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string fmtyenzero(double x) {
    std::string text = fmtyen(x);
    if (text.empty()) return "0";
    return text;
}

std::string plainyen(double x) {
    std::string digits = fmtyenzero(x);
    std::erase(digits, ',');
    return digits;
}

std::string fmtrate(double x) {
    if (x == 0) return {};
    const Rounded r(x, maxplaces);
    // The first decimal is always shown, the others only up to the last non-zero one.
    const std::string_view frac = r.frac();
    const std::size_t last = frac.find_last_not_of('0');
    std::string out;
    out.reserve(r.whole().size() + 1 + 1 + frac.size());
    if (r.negative()) out += '-';
    out += r.whole();
    out += '.';
    out += frac.substr(0, last == std::string_view::npos ? 1 : last + 1);
    return out;
}

std::string fmtint(double x) {
    const Rounded r(x, 0);
    return withsign(r, r.whole());
}

std::string shortnum(double x) {
    std::string digits = fmtint(x);
    return digits.empty() ? "0" : digits;
}

std::string fmtpercent2(double x) { return withpoint(Rounded(x, 2)); }

std::string fmtratetyped(double x) {
    const Rounded r(x, maxplaces);
    if (r.frac().back() == '0') return fmtpercent2(x);
    return withpoint(r);
}

}  // namespace torvika
