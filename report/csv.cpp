/*
 * Turns the schedule, quick-table and comparison rows into CSV text by handing each list to
 * tablecsv with its columns and a per-row mapping. Schedule rows pass through dated with the first
 * month; the others pass as they are.
 */
#include "csv.h"

#include <string_view>

#include "quickcells.h"
#include "scheduletext.h"

namespace torvika {
namespace {

void appendcell(std::string& out, std::string_view cell) {
    // A cell with no comma, quote, CR or LF goes in bare; He said "hi" becomes "He said ""hi""".
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void appendcsvline(std::string& out, std::span<const std::string> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        appendcell(out, cells[i]);
    }
    out += "\r\n";
}

std::string schedulecsv(const std::vector<ScheduleRow>& rows, YearMonth first) {
    return tablecsv(schedulecolumns, rows,
                    [first](const ScheduleRow& row) { return dated(row, first); });
}

std::string quickcsv(const std::vector<QuickRow>& rows) {
    // The explicit reference return type keeps the lambda from copying each row.
    return tablecsv(quickcolumns, rows, [](const QuickRow& row) -> const QuickRow& { return row; });
}

std::string comparisoncsv(const std::vector<ComparisonRow>& rows) {
    return tablecsv(comparisoncolumnsfor(rows), rows,
                    [](const ComparisonRow& row) -> const ComparisonRow& { return row; });
}

}  // namespace torvika
