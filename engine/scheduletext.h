#pragma once

#include <array>
#include <string>

#include "schedule.h"

namespace torvika {

// The お支払い予定表 as the window and the printed quote show it: the column
// names, and each payment's cells with amounts rendered as the result sheet
// renders them (zero as the empty text) and its month as "2027年1月".
inline constexpr std::array<const char*, 9> schedulecolumns = {
    "回",   "支払年月", "支払額",     "分割支払金", "ボーナス加算",
    "元金", "手数料",   "支払後残高", "一括返済額"};

std::string monthtext(YearMonth month);
std::array<std::string, 9> scheduletexts(const ScheduleRow& row, YearMonth first);

}  // namespace torvika
