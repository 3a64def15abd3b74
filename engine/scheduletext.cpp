#include "scheduletext.h"

#include "render.h"

namespace torvika {

std::string monthtext(YearMonth month) {
    return std::to_string(month.year) + "年" + std::to_string(month.month) + "月";
}

std::array<std::string, 9> scheduletexts(const ScheduleRow& row, YearMonth first) {
    return {std::to_string(row.number),
            monthtext(paymentmonth(first, row.number)),
            fmtyen(row.payment),
            fmtyen(row.installment),
            fmtyen(row.bonus),
            fmtyen(row.principal),
            fmtyen(row.fee),
            fmtyen(row.balance),
            fmtyen(row.payoff)};
}

}  // namespace torvika
