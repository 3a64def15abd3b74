#include "report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "cp932.h"
#include "render.h"
#include "writeall.h"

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

std::string errortext(int err) { return std::strerror(err); }

}  // namespace

std::string reportbytes(const Plan& plan) { return tocp932(reporttext(plan)); }

std::optional<std::string> writereport(const Plan& plan) {
    std::string bytes;
    try {
        bytes = reportbytes(plan);
    } catch (const std::runtime_error& e) {
        return e.what();
    }

    // A report the user has write-protected stays as it is, as it would if it
    // were opened for writing in place.
    if (access(reportfilename, W_OK) != 0 && errno != ENOENT) return errortext(errno);

    // The report goes to a new file first and replaces "calc.txt" only once it
    // is complete, so a failed write never leaves a damaged report behind.
    const std::string temp = std::string(reportfilename) + ".tmp" + std::to_string(getpid());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errortext(errno);

    // Flushed to the disk before the rename, so that a crash cannot leave an
    // empty "calc.txt" where the old report was.
    int err = writeall(fd, bytes);
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(temp.c_str(), reportfilename) != 0) err = errno;
    if (err != 0) {
        unlink(temp.c_str());
        return errortext(err);
    }
    return std::nullopt;
}

}  // namespace torvika
