#include "csv.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "render.h"
#include "scheduletext.h"

namespace torvika {
namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

void appendcell(std::string& out, std::string_view cell) {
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

void appendline(std::string& out, std::span<const std::string> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        appendcell(out, cells[i]);
    }
    out += "\r\n";
}

std::string yearmonth(YearMonth m) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d", m.year, m.month);
    return buf;
}

}  // namespace

std::string csvbytes(const std::vector<std::vector<std::string>>& rows) {
    std::string out(bom);
    for (const auto& row : rows) appendline(out, row);
    return out;
}

std::string plainyen(double x) {
    std::string digits = fmtyen(x);
    std::erase(digits, ',');
    return digits.empty() ? "0" : digits;
}

// Line by line straight into the bytes: the cells of 32,767 payments held
// all at once would cost more than writing them.
std::string schedulecsv(const std::vector<ScheduleRow>& rows, YearMonth first) {
    std::string out(bom);
    std::array<std::string, schedulecolumns.size()> header;
    std::copy(schedulecolumns.begin(), schedulecolumns.end(), header.begin());
    appendline(out, header);
    for (const ScheduleRow& r : rows) {
        const std::array<std::string, 9> cells = {
            std::to_string(r.number), yearmonth(paymentmonth(first, r.number)),
            plainyen(r.payment),      plainyen(r.installment),
            plainyen(r.bonus),        plainyen(r.principal),
            plainyen(r.fee),          plainyen(r.balance),
            plainyen(r.payoff)};
        appendline(out, cells);
    }
    return out;
}

}  // namespace torvika
