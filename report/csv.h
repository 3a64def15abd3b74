#pragma once

#include <string>
#include <vector>

#include "schedule.h"

namespace torvika {

// Lines of cells as CSV in UTF-8 with a byte-order mark, which spreadsheet
// programs in Japanese locales need to read it as UTF-8. Cells are joined by
// commas; a cell holding a comma, a quote, CR or LF is quoted, its quotes
// doubled. Every line, the last one too, ends with CR LF.
std::string csvbytes(const std::vector<std::vector<std::string>>& rows);

// An amount as the sheet rounds it (to the yen, half away from zero) in plain
// digits: no grouping, "-" for negatives, "0" for zero.
std::string plainyen(double x);

// The お支払い予定表 as CSV: a header line of the column names, then one line
// per payment with its month as YYYY-MM, the first payment falling in first.
std::string schedulecsv(const std::vector<ScheduleRow>& rows, YearMonth first);

}  // namespace torvika
