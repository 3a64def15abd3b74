#include "comparison.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "rates.h"
#include "render.h"

namespace torvika {
namespace {

// How a row's figures are written. Amounts are grouped on the screen and
// plain in the CSV, as in every other table; counts, rates and the ratio
// are written the same way in both.
enum class Kind { yen, count, percent, rate, ratio, text };

constexpr double none = std::numeric_limits<double>::quiet_NaN();

struct RowRule {
    const char* caption;
    Kind kind;
    double (*value)(const Plan&);      // none where the plan has no such figure
    std::string (*text)(const Plan&);  // for Kind::text
};

// The sheet leaves an amount of zero empty; the CSV writes 0.
std::string shown(Kind kind, double x) {
    if (std::isnan(x)) return {};
    switch (kind) {
        case Kind::yen:
            return fmtyen(x);
        case Kind::count:
            return shortnum(x);
        case Kind::percent:
            return fmtpercent2(x);
        case Kind::rate:
            return fmtratetyped(x);
        case Kind::ratio:
            return fmtint(x);
        case Kind::text:
            break;
    }
    return {};
}

std::string plain(Kind kind, double x) {
    if (std::isnan(x)) return {};
    if (kind == Kind::yen) return plainyen(x);
    if (kind == Kind::ratio) return shortnum(x);
    return shown(kind, x);
}

// The quote names no bonus month where no payment carries an addition.
std::string bonusmonths(const Plan& p) {
    return p.bonuscount > 0 && p.input.bonusadd > 0 ? bonusmonthstext(p.terms) : "なし";
}

const std::array<RowRule, 17> rules = {{
    {"商品代金", Kind::yen, [](const Plan& p) { return p.input.price; }, nullptr},
    {"頭金", Kind::yen, [](const Plan& p) { return p.input.downpay; }, nullptr},
    {"ボーナス加算額", Kind::yen, [](const Plan& p) { return p.input.bonusadd; }, nullptr},
    // As typed: two plans typed 12.345 and 12.35 differ in the fee.
    {"利率", Kind::rate, [](const Plan& p) { return p.input.rate; }, nullptr},
    {"利率計算方式", Kind::text, nullptr,
     [](const Plan& p) { return std::string(methodname(p.method)); }},
    {"支払回数", Kind::count, [](const Plan& p) { return static_cast<double>(p.input.count); },
     nullptr},
    {"ボーナス月", Kind::text, nullptr, bonusmonths},
    {"支払期間", Kind::text, nullptr,
     [](const Plan& p) { return periodtext(p.terms, p.input.count); }},
    {"分割払手数料", Kind::yen, [](const Plan& p) { return p.fee; }, nullptr},
    {"支払総額", Kind::yen, [](const Plan& p) { return p.paytotal; }, nullptr},
    {"1回目", Kind::yen, [](const Plan& p) { return p.first; }, nullptr},
    // A single payment has no later ones.
    {"2回目以降", Kind::yen, [](const Plan& p) { return p.input.count > 1 ? p.later : none; },
     nullptr},
    {"ボーナス併用回数", Kind::count, [](const Plan& p) { return p.bonuscount; }, nullptr},
    {"月平均支払額", Kind::yen, [](const Plan& p) { return p.monthlyavg; }, nullptr},
    {"実質年率", Kind::percent, duerate, nullptr},
    {"100円当たり手数料", Kind::percent, feeper100, nullptr},
    // Without both income figures the plan has no ratio to compare.
    {payratiocaption, Kind::ratio, [](const Plan& p) { return p.hasincome ? p.payratio : none; },
     nullptr},
}};

double number(const std::string& text, bool& ok) {
    double x = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
    ok = !text.empty() && error == std::errc() && end == text.data() + text.size();
    return x;
}

// The difference of the figures as written, so that two figures shown alike
// never differ and two shown differently always do.
std::string difference(Kind kind, const std::string& first, const std::string& other) {
    bool firstok = false, otherok = false;
    const double a = number(first, firstok);
    const double b = number(other, otherok);
    if (kind == Kind::text || !firstok || !otherok || a == b) return {};
    return (b > a ? "+" : "\u2212") + shown(kind, std::fabs(b - a));  // U+2212 MINUS SIGN
}

ComparedFigure compared(const RowRule& rule, const Plan& plan) {
    if (rule.kind == Kind::text) {
        std::string text = rule.text(plan);
        return {text, text, {}};
    }
    const double x = rule.value(plan);
    return {shown(rule.kind, x), plain(rule.kind, x), {}};
}

template <std::size_t plan>
std::string shownfigure(const ComparisonRow& row) {
    return plan < row.figures.size() ? withdifference(row.figures[plan]) : std::string();
}

template <std::size_t plan>
std::string plainfigure(const ComparisonRow& row) {
    return plan < row.figures.size() ? row.figures[plan].plain : std::string();
}

std::string caption(const ComparisonRow& row) { return row.caption; }

template <std::size_t plan>
constexpr TableColumn<ComparisonRow> plancolumn(const char* header) {
    return {header, shownfigure<plan>, plainfigure<plan>};
}

}  // namespace

// A zero figure is the empty text, as on the sheet; beside a difference it is
// written out, so that the difference is not read as the figure.
std::string withdifference(const ComparedFigure& figure) {
    if (figure.difference.empty()) return figure.shown;
    return (figure.shown.empty() ? "0" : figure.shown) + " (" + figure.difference + ")";
}

std::vector<ComparisonRow> comparisonrows(std::span<const Plan> plans) {
    std::vector<ComparisonRow> rows;
    rows.reserve(rules.size());
    for (const RowRule& rule : rules) {
        ComparisonRow row{rule.caption, {}};
        for (const Plan& plan : plans) {
            ComparedFigure figure = compared(rule, plan);
            if (!row.figures.empty())
                figure.difference = difference(rule.kind, row.figures[0].plain, figure.plain);
            row.figures.push_back(std::move(figure));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::array<TableColumn<ComparisonRow>, maxcompared + 1> comparisoncolumns = {{
    {"", caption, caption},
    plancolumn<0>("案1"),
    plancolumn<1>("案2"),
    plancolumn<2>("案3"),
    plancolumn<3>("案4"),
}};

std::span<const TableColumn<ComparisonRow>> comparisoncolumnsfor(
    const std::vector<ComparisonRow>& rows) {
    return std::span(comparisoncolumns).first(rows.empty() ? 0 : rows.front().figures.size() + 1);
}

}  // namespace torvika
