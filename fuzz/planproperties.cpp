#include "planproperties.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "figures.h"
#include "render.h"
#include "report.h"

namespace torvika {
namespace {

using Violations = std::vector<std::string>;

bool whole(double x) { return std::isfinite(x) && std::trunc(x) == x; }
bool exact(double x) { return std::fabs(x) < exactyen; }

// Every figure the sheet shows, and the bonus total hidden in the payments.
void checkfinite(Violations& out, const Plan& p) {
    for (const Figure& f : planfigures) {
        if (!std::isfinite(f.value(p)))
            out.push_back(std::string(f.name) + " is not finite: " + show(f.value(p)));
    }
    if (!std::isfinite(p.bonustotal))
        out.push_back("bonustotal is not finite: " + show(p.bonustotal));
}

// The payment split: later payments in whole hundreds, the first taking the
// remainder, and everything adding up to the amount paid by installments.
void checksplit(Violations& out, const Plan& p) {
    if (!(whole(p.fee) && p.fee >= 0))
        out.push_back("fee is not a whole number >= 0: " + show(p.fee));
    if (p.later < 0) out.push_back("later is negative: " + show(p.later));
    if (p.remain + p.fee != p.insttotal)
        out.push_back("remain + fee != insttotal: " + show(p.remain) + " + " + show(p.fee) +
                      " vs " + show(p.insttotal));
    // Whole hundreds and a first payment no smaller than the others are what
    // the split promises wherever a double holds every yen of the amount.
    if (!exact(p.insttotal)) return;
    if (std::fmod(p.later, 100) != 0)
        out.push_back("later is not a multiple of 100: " + show(p.later));
    if (p.first < p.later) out.push_back("first < later: " + show(p.first) + " < " + show(p.later));
    // Whole-yen inputs give whole-yen payments that add up to the yen.
    if (!whole(p.remain) || !whole(p.bonustotal)) return;
    const double paid = p.first + p.later * (p.input.count - 1) + p.bonustotal;
    if (paid != p.insttotal)
        out.push_back("payments add up to " + show(paid) + ", not insttotal " + show(p.insttotal));
}

// A rate of 1 % or more is never so small that the fee ratio vanishes.
void checkfeeratio(Violations& out, const Plan& p) {
    if (p.feeratio < 0) out.push_back("feeratio is negative: " + show(p.feeratio));
    if (p.input.rate >= 1) {
        if (p.feeratio <= 0) out.push_back("rate " + show(p.input.rate) + " gives no fee ratio");
    }
}

bool digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view unsigned_(std::string_view s) { return s.starts_with('-') ? s.substr(1) : s; }

// "1,234,567": a first group of one to three digits, then groups of three.
bool yenshape(std::string_view s) {
    if (s.empty()) return true;
    s = unsigned_(s);
    std::size_t comma = s.find(',');
    std::string_view group = s.substr(0, comma);
    if (!digits(group) || group.size() > 3) return false;
    while (comma != std::string_view::npos) {
        s = s.substr(comma + 1);
        comma = s.find(',');
        group = s.substr(0, comma);
        if (!digits(group) || group.size() != 3) return false;
    }
    return true;
}

// "12.346", ".5", "8.0": no leading zero, one to three decimals.
bool rateshape(std::string_view s) {
    if (s.empty()) return true;
    s = unsigned_(s);
    const std::size_t point = s.find('.');
    if (point == std::string_view::npos) return false;
    const std::string_view whole = s.substr(0, point), decimals = s.substr(point + 1);
    return (whole.empty() || digits(whole)) && digits(decimals) && decimals.size() <= 3;
}

bool intshape(std::string_view s) { return s.empty() || digits(unsigned_(s)); }
bool plainshape(std::string_view s) { return digits(unsigned_(s)); }

// The value a rendering shows: "-1,234.5" is -1234.5, the empty text 0.
double shown(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (c != ',') plain += c;
    }
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return value;
}

// Below 10^15 a rendering has room for every digit of its value: a whole
// number shows exactly, anything else rounded to the places shown (on its
// 15-digit decimal form, hence the hair of slack).
bool showsvalue(std::string_view text, double value, int places) {
    if (!(std::fabs(value) < 1e15)) return true;
    const double diff = std::fabs(shown(text) - value);
    if (places == 0 && whole(value)) return diff == 0;
    return diff <= 0.5 * std::pow(10.0, -places) + std::fabs(value) * 1e-14;
}

struct Rendering {
    const char* name;
    std::string text;
    bool (*shape)(std::string_view);
    double value;
    int places;
};

Rendering yen(const char* name, double value) { return {name, fmtyen(value), yenshape, value, 0}; }

void checkrenderings(Violations& out, const Plan& p) {
    const double rate = p.feeratio * 100;
    const Rendering renderings[] = {
        yen("price", p.input.price),
        yen("downpay", p.input.downpay),
        yen("bonusadd", p.input.bonusadd),
        yen("remain", p.remain),
        yen("fee", p.fee),
        yen("paytotal", p.paytotal),
        yen("insttotal", p.insttotal),
        yen("first", p.first),
        yen("later", p.later),
        yen("count - 1", p.input.count - 1),
        yen("monthlyavg", p.monthlyavg),
        yen("annualpay", p.annualpay),
        yen("annualincome", p.annualincome),
        yen("monthlyincome", p.monthlyincome),
        {"feeratio", fmtrate(rate), rateshape, rate, 3},
        {"payratio", fmtint(p.payratio), intshape, p.payratio, 0},
        {"bonuscount", fmtint(p.bonuscount), intshape, p.bonuscount, 0},
        {"bonuscount (sheet)", shortnum(p.bonuscount), plainshape, p.bonuscount, 0},
        {"count - 1 (sheet)", shortnum(p.input.count - 1), plainshape,
         static_cast<double>(p.input.count - 1), 0},
    };
    for (const auto& r : renderings) {
        if (!r.shape(r.text)) {
            out.push_back(std::string("rendering of ") + r.name + " is not plain digits: \"" +
                          r.text + "\"");
        } else if (!showsvalue(r.text, r.value, r.places)) {
            out.push_back(std::string("rendering of ") + r.name + " shows \"" + r.text + "\" for " +
                          show(r.value));
        }
    }
}

// Each line of the report without its CR LF, or nothing when the bytes are
// not eleven lines each ended by CR LF.
std::optional<std::vector<std::string>> reportlines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) return std::nullopt;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    if (lines.size() != 11) return std::nullopt;
    for (const auto& l : lines) {
        if (l.find('\n') != std::string::npos) return std::nullopt;
    }
    return lines;
}

bool fitsitsfield(const Plan& p) {
    for (double amount : {p.input.price, p.input.downpay, p.remain, p.fee, p.insttotal, p.paytotal,
                          p.first, p.later, p.input.bonusadd}) {
        if (fmtyen(amount).size() > 11) return false;
    }
    return fmtint(p.bonuscount).size() <= 11 && fmtrate(p.feeratio * 100).size() <= 7 &&
           fmtyen(p.input.count - 1).size() <= 6;
}

void checkreport(Violations& out, const Plan& p) {
    const std::string bytes = reportbytes(p);
    const auto lines = reportlines(bytes);
    if (!lines) {
        out.push_back("report is not eleven lines ended by CR LF");
        return;
    }
    if ((*lines)[6] != "\r") out.push_back("report line 7 is not a lone CR");
    const bool fits = fitsitsfield(p);
    constexpr std::string_view yen = "\x89\x7E", times = "\x89\xF1";  // 円, 回 in code page 932
    for (std::size_t i = 0; i < lines->size(); ++i) {
        if (i == 6) continue;
        const std::string& l = (*lines)[i];
        const std::string_view unit = i == 9 ? times : yen;
        const auto where = [i] { return "report line " + std::to_string(i + 1); };
        if (!std::string_view(l).ends_with(unit))
            out.push_back(where() + " does not end in its unit");
        if (fits && l.size() != 58) out.push_back(where() + ": unit not at byte 56");
    }
}

}  // namespace

std::vector<std::string> planviolations(const Plan& plan) {
    Violations out;
    checkfinite(out, plan);
    checksplit(out, plan);
    checkfeeratio(out, plan);
    checkrenderings(out, plan);
    checkreport(out, plan);
    return out;
}

std::string show(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

}  // namespace torvika
