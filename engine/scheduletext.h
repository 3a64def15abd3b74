#pragma once

#include <array>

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

}  // namespace torvika
