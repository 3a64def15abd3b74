#pragma once

#include <array>
#include <string>
#include <vector>

#include "schedule.h"
#include "tablecolumn.h"

namespace torvika {

// A line of the お支払い予定表: a payment and the month it falls in.
struct DatedPayment {
    const ScheduleRow& payment;
    YearMonth month;
};

// The payment with its month, the first payment falling in first.
inline DatedPayment dated(const ScheduleRow& payment, YearMonth first) {
    return {payment, paymentmonth(first, payment.number)};
}

// The お支払い予定表's columns. The month reads "2027年1月" in the window and
// the quote, "2027-01" in the CSV.
extern const std::array<TableColumn<DatedPayment>, 9> schedulecolumns;

// The 合計 line under the お支払い予定表, a cell for each column: the
// payments and their parts summed and written as the table writes amounts,
// the balances, which do not add up, left empty.
std::array<std::string, 9> scheduletotals(const std::vector<ScheduleRow>& schedule);

}  // namespace torvika
