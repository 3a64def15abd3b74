#include "scheduleproperties.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "csv.h"
#include "planproperties.h"
#include "schedule.h"

namespace torvika {
namespace {

using Violations = std::vector<std::string>;
using Rows = std::vector<ScheduleRow>;

std::string payment(std::size_t i) { return "payment " + std::to_string(i + 1) + ": "; }

bool whole(double x) { return std::isfinite(x) && std::trunc(x) == x; }

// Whether payment k falls where the terms put a bonus: every sixth, or in a
// chosen month.
bool inbonusmonth(const PaymentTerms& terms, int k) {
    if (terms.bonusrule == BonusRule::everysixth) return k % 6 == 0;
    const int month = paymentmonth(firstmonth(terms), k).month;
    return month == terms.bonusmonths[0] || month == terms.bonusmonths[1];
}

// Each row as the plan lays it out, its share whole yen within the payment.
void checkrows(Violations& out, const Plan& p, const Rows& rows) {
    if (rows.size() != static_cast<std::size_t>(p.input.count)) {
        out.push_back(std::to_string(rows.size()) + " rows for " + std::to_string(p.input.count) +
                      " payments");
        return;
    }
    double bonusrows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScheduleRow& r = rows[i];
        const bool bonusmonth =
            p.input.bonusadd > 0 && inbonusmonth(p.terms, static_cast<int>(i) + 1);
        if (r.number != static_cast<int>(i) + 1 || r.installment != (i == 0 ? p.first : p.later) ||
            r.bonus != (bonusmonth ? p.input.bonusadd : 0)) {
            out.push_back(payment(i) + "not the plan's payment");
            return;
        }
        if (!whole(r.fee) || r.fee < 0 || r.fee > r.payment) {
            out.push_back(payment(i) + "share " + show(r.fee) + " of payment " + show(r.payment));
            return;
        }
        if (r.bonus != 0) ++bonusrows;
    }
    if (bonusrows != p.bonuscount)
        out.push_back(show(bonusrows) + " bonus rows, not " + show(p.bonuscount));
}

// A balance never rises and is 0 after the last payment.
void checkfalling(Violations& out, const Rows& rows, const char* name,
                  double ScheduleRow::*balance) {
    double before = INFINITY;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double b = rows[i].*balance;
        if (!(b >= 0 && b <= before)) {
            out.push_back(payment(i) + name + " " + show(b) + " after " + show(before));
            return;
        }
        before = b;
    }
    if (!rows.empty() && rows.back().*balance != 0)
        out.push_back(std::string(name) + " is not 0 after the last payment");
}

// Exact where a double holds every yen of the amounts; beyond that, or with
// amounts that are not whole yen, as close as the rounding of one addition
// per payment allows.
void checksum(Violations& out, const char* name, double sum, double target, bool exact,
              double scale, std::size_t count) {
    const double slack = exact ? 0 : (static_cast<double>(count) + 4) * 0x1p-52 * scale;
    if (!(std::fabs(sum - target) <= slack))
        out.push_back(std::string(name) + " add up to " + show(sum) + ", not " + show(target));
}

void checksums(Violations& out, const Plan& p, const Rows& rows) {
    double paid = 0, fees = 0, principal = 0;
    for (const ScheduleRow& r : rows) {
        paid += r.payment;
        fees += r.fee;
        principal += r.principal;
    }
    const bool wholeyen = whole(p.remain) && (p.bonuscount == 0 || whole(p.input.bonusadd));
    const bool exact = wholeyen && p.insttotal < exactyen;
    checksum(out, "payments", paid, p.insttotal, exact, p.insttotal, rows.size());
    checksum(out, "shares", fees, p.fee, p.fee < exactyen, p.insttotal, rows.size());
    checksum(out, "元金", principal, p.remain, exact, p.insttotal, rows.size());
}

// A CSV amount: optional "-", then digits. Below 10^15 it is the figure
// rounded to the yen (on its 15-digit decimal form, hence the hair of
// slack); a whole figure shows exactly.
bool readsback(std::string_view cell, double value) {
    const std::string_view digits = cell.starts_with('-') ? cell.substr(1) : cell;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    if (!(std::fabs(value) < 1e15)) return true;
    double shown = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), shown);
    if (whole(value)) return shown == value;
    return std::fabs(shown - value) <= 0.5 + std::fabs(value) * 1e-14;
}

std::vector<std::string_view> cells(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
        out.push_back(line.substr(0, comma));
        line = line.substr(comma + 1);
    }
    out.push_back(line);
    return out;
}

bool linereadsback(std::string_view line, const ScheduleRow& r, YearMonth first) {
    const auto c = cells(line);
    if (c.size() != 9) return false;
    const YearMonth m = paymentmonth(first, r.number);
    char month[24];
    std::snprintf(month, sizeof month, "%04d-%02d", m.year, m.month);
    return c[0] == std::to_string(r.number) && c[1] == month && readsback(c[2], r.payment) &&
           readsback(c[3], r.installment) && readsback(c[4], r.bonus) &&
           readsback(c[5], r.principal) && readsback(c[6], r.fee) && readsback(c[7], r.balance) &&
           readsback(c[8], r.payoff);
}

// Every line of the CSV is written by the same code, so the first and the
// last payments of a long schedule stand for the rest: writing and reading
// back all 32,767 lines of every long plan would slow the fuzzer a
// hundredfold.
Rows sampled(const Rows& rows) {
    constexpr std::size_t edge = 100;
    if (rows.size() <= 2 * edge) return rows;
    Rows sample(rows.begin(), rows.begin() + edge);
    sample.insert(sample.end(), rows.end() - edge, rows.end());
    return sample;
}

void checkcsv(Violations& out, const Rows& all, YearMonth first) {
    const Rows rows = sampled(all);
    const std::string bytes = schedulecsv(rows, first);
    constexpr std::string_view header =
        "\xEF\xBB\xBF回,支払年月,支払額,分割支払金,ボーナス加算,元金,手数料,支払後残高,"
        "一括返済額\r\n";
    std::string_view rest(bytes);
    if (!rest.starts_with(header)) {
        out.push_back("CSV does not start with the byte-order mark and the header");
        return;
    }
    rest.remove_prefix(header.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos || !linereadsback(rest.substr(0, end), rows[i], first)) {
            out.push_back(payment(i) + "CSV line does not read back as the row");
            return;
        }
        rest.remove_prefix(end + 2);
    }
    if (!rest.empty()) out.push_back("CSV has bytes after the last payment");
}

}  // namespace

std::vector<std::string> scheduleviolations(const Plan& plan) {
    const Rows rows = computeschedule(plan);
    Violations out;
    checkrows(out, plan, rows);
    checkfalling(out, rows, "支払後残高", &ScheduleRow::balance);
    checkfalling(out, rows, "一括返済額", &ScheduleRow::payoff);
    checksums(out, plan, rows);
    checkcsv(out, rows, firstmonth(plan.terms));
    return out;
}

}  // namespace torvika
