#include "csv.h"

#include <cstdio>
#include <string_view>

#include "render.h"

namespace torvika {
namespace {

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

std::string yearmonth(YearMonth m) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d", m.year, m.month);
    return buf;
}

}  // namespace

std::string csvbytes(const std::vector<std::vector<std::string>>& rows) {
    std::string out = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ',';
            appendcell(out, row[i]);
        }
        out += "\r\n";
    }
    return out;
}

std::string plainyen(double x) {
    std::string digits;
    for (char c : fmtyen(x)) {
        if (c != ',') digits += c;
    }
    return digits.empty() ? "0" : digits;
}

std::string schedulecsv(const std::vector<ScheduleRow>& rows, YearMonth first) {
    std::vector<std::vector<std::string>> lines;
    lines.reserve(rows.size() + 1);
    lines.push_back({"回", "支払年月", "支払額", "分割支払金", "ボーナス加算", "元金", "手数料",
                     "支払後残高", "一括返済額"});
    for (const ScheduleRow& r : rows) {
        lines.push_back({std::to_string(r.number), yearmonth(paymentmonth(first, r.number)),
                         plainyen(r.payment), plainyen(r.installment), plainyen(r.bonus),
                         plainyen(r.principal), plainyen(r.fee), plainyen(r.balance),
                         plainyen(r.payoff)});
    }
    return csvbytes(lines);
}

}  // namespace torvika
