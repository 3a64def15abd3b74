#include "render.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace torvika {
namespace {

// A number rounded half away from zero to a number of decimals, as digits.
// The rounding works on the decimal form of the number (15 significant
// digits, as many as a double holds), so 1.0005 rounds to 1.001 although its
// binary value lies a hair below the tie.
struct Rounded {
    bool negative = false;
    std::string whole;  // integer digits without leading zeros; empty for 0
    std::string frac;   // exactly `places` digits
    bool iszero() const { return whole.empty() && frac.find_first_not_of('0') == std::string::npos; }
};

Rounded roundhalfaway(double x, int places) {
    Rounded r;
    r.frac.assign(places, '0');
    if (x == 0 || !std::isfinite(x)) return r;

    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string_view sci(buf, res.ptr - buf);  // d.ddddddddddddddde±XX
    std::string digits;
    digits += sci[0];
    digits += sci.substr(2, 14);
    const int pointpos = std::atoi(sci.data() + sci.find('e') + 1) + 1;  // integer digits

    // Keep the digits down to the last decimal place, then round on the next.
    const int keep = pointpos + places;
    if (keep < 0) return r;
    std::string kept;
    if (keep >= static_cast<int>(digits.size())) {
        kept = digits + std::string(keep - digits.size(), '0');
    } else {
        kept = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
            if (i >= 0) ++kept[i]; else kept.insert(kept.begin(), '1');
        }
    }
    if (static_cast<int>(kept.size()) < places) kept.insert(0, places - kept.size(), '0');
    r.whole = kept.substr(0, kept.size() - places);
    r.frac = kept.substr(kept.size() - places);
    r.whole.erase(0, r.whole.find_first_not_of('0'));
    if (r.whole.find_first_not_of('0') == std::string::npos) r.whole.clear();
    r.negative = x < 0 && !r.iszero();  // a negative amount that rounds to zero has no sign
    return r;
}

std::string signed_(const Rounded& r, std::string text) {
    return r.negative ? "-" + text : text;
}

}  // namespace

std::string fmtyen(double x) {
    const Rounded r = roundhalfaway(x, 0);
    std::string grouped;
    const std::size_t n = r.whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += r.whole[i];
    }
    return signed_(r, grouped);
}

std::string fmtrate(double x) {
    if (x == 0) return {};
    const Rounded r = roundhalfaway(x, 3);
    // The first decimal is always shown, the others only up to the last non-zero one.
    const std::size_t last = r.frac.find_last_not_of('0');
    const std::string decimals = r.frac.substr(0, last == std::string::npos ? 1 : last + 1);
    return signed_(r, r.whole + "." + decimals);
}

std::string fmtint(double x) {
    const Rounded r = roundhalfaway(x, 0);
    return signed_(r, r.whole);
}

std::string shortnum(double x) {
    const std::string digits = fmtint(x);
    return digits.empty() ? "0" : digits;
}

}  // namespace torvika
