/*
 * Builds the nine columns of the お支払い予定表 and the 合計 line beneath it. Each column pairs a header
 * with a writer for the window and a writer for the CSV. The seven amount columns come from one
 * template over a ScheduleRow member pointer. scheduletotals sums a schedule into a single
 * ScheduleRow and writes it through those same columns, so totals read exactly as the table's
 * amounts.
 */
#include "scheduletext.h"

#include <cstdio>

#include "render.h"

namespace torvika {
namespace {

std::string number(const DatedPayment& line) { return std::to_string(line.payment.number); }

std::string monthtext(const DatedPayment& line) {
    return std::to_string(line.month.year) + "年" + std::to_string(line.month.month) + "月";
}

std::string yearmonth(const DatedPayment& line) {
    char buf[24];
    // Example: year 2027, month 1 gives "2027-01"; 24 bytes hold any int year and month.
    std::snprintf(buf, sizeof buf, "%04d-%02d", line.month.year, line.month.month);
    return buf;
}

// With the member as a template argument, both lambdas capture nothing, so they convert to the
// plain function pointers TableColumn holds.
template <double ScheduleRow::*amount>
constexpr TableColumn<DatedPayment> amountcolumn(const char* header) {
    return {header, [](const DatedPayment& line) { return fmtyen(line.payment.*amount); },
            [](const DatedPayment& line) { return plainyen(line.payment.*amount); }};
}

}  // namespace

const std::array<TableColumn<DatedPayment>, 9> schedulecolumns = {{
    {"回", number, number},
    {"支払年月", monthtext, yearmonth},
    amountcolumn<&ScheduleRow::payment>("支払額"),
    amountcolumn<&ScheduleRow::installment>("分割支払金"),
    amountcolumn<&ScheduleRow::bonus>("ボーナス加算"),
    amountcolumn<&ScheduleRow::principal>("元金"),
    amountcolumn<&ScheduleRow::fee>("手数料"),
    amountcolumn<&ScheduleRow::balance>("支払後残高"),
    amountcolumn<&ScheduleRow::payoff>("一括返済額"),
}};

std::array<std::string, 9> scheduletotals(const std::vector<ScheduleRow>& schedule) {
    // Only the payment and its four parts are summed; balance and payoff stay 0, and their cells
    // are never filled.
    ScheduleRow sum{};
    for (const ScheduleRow& row : schedule) {
        sum.payment += row.payment;
        sum.installment += row.installment;
        sum.bonus += row.bonus;
        sum.principal += row.principal;
        sum.fee += row.fee;
    }
    std::array<std::string, 9> cells{"合計"};
    constexpr std::size_t payment = 2, fee = 6;  // 支払額 to 手数料
    // Columns 2 to 6 are 支払額 through 手数料 in schedulecolumns' order. The zeroed month of {sum, {}}
    // is read by none of them.
    for (std::size_t c = payment; c <= fee; ++c) cells[c] = schedulecolumns[c].shown({sum, {}});
    return cells;
}

}  // namespace torvika
