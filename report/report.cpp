#include "report.h"

#include <stdexcept>
#include <string_view>

#include "cp932.h"
#include "render.h"

namespace torvika {
namespace {

// Amounts are right-aligned in a column that ends at byte 55, so the unit
// starts at byte 56. A value wider than its field gets no padding.
std::string pad(std::size_t field, const std::string& value) {
    return std::string(value.size() < field ? field - value.size() : 0, ' ');
}

const std::string S11(11, ' ');
constexpr std::string_view IS = "　";  // U+3000

std::string label(std::string_view text, int spaces) {
    std::string s(text);
    for (int i = 0; i < spaces; ++i) s += IS;
    return s;
}

std::string amountline(std::string_view text, int spaces, const std::string& v,
                       std::string_view unit = "円") {
    return label(text, spaces) + pad(11, v) + S11 + v + std::string(unit) + "\r\n";
}

std::string reporttext(const Plan& p) {
    const std::string r = fmtrate(p.feeratio * 100);
    const std::string fee = fmtyen(p.fee);
    const std::string first = fmtyen(p.first);
    const std::string c = fmtyen(p.input.count - 1);
    const std::string later = fmtyen(p.later);
    const std::string k = fmtint(p.bonuscount);

    std::string t;
    t += amountline("①商品代金", 12, fmtyen(p.input.price));
    t += amountline("②頭金", 14, fmtyen(p.input.downpay));
    t += amountline("③残金（①－②）", 9, fmtyen(p.remain));
    t += "④分割手数料（③×" + r + "％）" + pad(7, r) + "   　　         " + pad(11, fee) + fee +
         "円\r\n";
    t += amountline("⑤分割支払金合計（③＋④）", 4, fmtyen(p.insttotal));
    t += amountline("⑥支払総額（①＋④）", 7, fmtyen(p.paytotal));
    t += "\r\r\n";
    t += label("１回目分割支払金", 9) + pad(11, first) + "     1回× " + first + "円\r\n";
    t += label("２回目以降分割支払金", 7) + pad(11, later) + pad(6, c) + c + "回× " + later +
         "円\r\n";
    t += amountline("ボーナス併用回数", 9, k, "回");
    t += amountline("ボーナス月の加算額", 8, fmtyen(p.input.bonusadd));
    return t;
}

}  // namespace

std::string reportbytes(const Plan& plan) { return tocp932(reporttext(plan)); }

// The code page lacks no character of the report, but the converter may be
// missing from the system: then no file is begun, and the user reads why.
std::optional<SaveError> writereport(const Plan& plan) {
    std::string bytes;
    try {
        bytes = reportbytes(plan);
    } catch (const std::runtime_error& e) {
        return SaveError{SaveError::Step::create, 0, e.what()};
    }
    return replacefile(reportfilename, bytes);
}

}  // namespace torvika
