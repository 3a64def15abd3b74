#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comparison.h"
#include "quicktable.h"
#include "schedule.h"
#include "tablecolumn.h"

namespace torvika {

// CSV in UTF-8 starts with a byte-order mark, which spreadsheet programs in
// Japanese locales need to read it as UTF-8.
inline constexpr std::string_view csvbom = "\xEF\xBB\xBF";

// Appends a line of cells: joined by commas, a cell holding a comma, a
// quote, CR or LF quoted, its quotes doubled, and CR LF after every line,
// the last one too.
void appendcsvline(std::string& out, std::span<const std::string> cells);

// A table as CSV: a header line of the column names, then one line per row
// of the columns' plain texts, each row taken through line. Written line by
// line straight into the bytes: the cells of 32,767 payments held all at
// once would cost more than writing them.
template <typename Row, typename Rows, typename Line>
std::string tablecsv(std::span<const TableColumn<Row>> columns, const Rows& rows, Line line) {
    std::string out(csvbom);
    std::vector<std::string> cells(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) cells[c] = columns[c].header;
    appendcsvline(out, cells);
    for (const auto& row : rows) {
        const auto& tablerow = line(row);
        for (std::size_t c = 0; c < columns.size(); ++c) cells[c] = columns[c].plain(tablerow);
        appendcsvline(out, cells);
    }
    return out;
}

template <typename Row, std::size_t N, typename Rows, typename Line>
std::string tablecsv(const std::array<TableColumn<Row>, N>& columns, const Rows& rows, Line line) {
    return tablecsv(std::span<const TableColumn<Row>>(columns), rows, line);
}

// The お支払い予定表, its months as YYYY-MM, the first payment falling in
// first.
std::string schedulecsv(const std::vector<ScheduleRow>& rows, YearMonth first);

// The 回数別早見表.
std::string quickcsv(const std::vector<QuickRow>& rows);

// The 比較表: a line per row, its caption first, then a column per plan.
std::string comparisoncsv(const std::vector<ComparisonRow>& rows);

}  // namespace torvika
