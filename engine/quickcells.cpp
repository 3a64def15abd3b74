#include "quickcells.h"

#include "rates.h"
#include "render.h"

namespace torvika {
namespace {

// Few words, to fit a table cell.
std::string shortreason(RejectReason reason) {
    switch (reason) {
        case RejectReason::price:
            return "商品代金が正しくありません";
        case RejectReason::downpay:
            return "頭金が多すぎます";
        case RejectReason::rate:
            return "利率が正しくありません";
        case RejectReason::count:
            return "回数が正しくありません";
        case RejectReason::remaintoosmall:
            return "回数が多すぎます";
        case RejectReason::bonustoolarge:
            return "ボーナス加算額が多すぎます";
        case RejectReason::toolarge:
            break;
    }
    return "金額が大きすぎます";
}

using PlanCell = std::string (*)(const QuickRow&, const Plan&);

// The cell of an accepted plan; a rejected one leaves it empty.
template <PlanCell cell>
std::string ofplan(const QuickRow& row) {
    const Plan* plan = std::get_if<Plan>(&row.result);
    return plan ? cell(row, *plan) : std::string();
}

// A cell written the same way on the screen and in the CSV.
template <PlanCell cell>
constexpr TableColumn<QuickRow> samecolumn(const char* header) {
    return {header, ofplan<cell>, ofplan<cell>};
}

template <double Plan::*amount>
std::string shownamount(const QuickRow&, const Plan& p) {
    return fmtyen(p.*amount);
}

template <double Plan::*amount>
std::string plainamount(const QuickRow&, const Plan& p) {
    return plainyen(p.*amount);
}

template <double Plan::*amount>
constexpr TableColumn<QuickRow> amountcolumn(const char* header) {
    return {header, ofplan<shownamount<amount>>, ofplan<plainamount<amount>>};
}

// A single payment has no second one: its 2回目以降 is left empty rather
// than showing what the plan would carry for later payments.
template <PlanCell cell>
std::string fromsecond(const QuickRow& row, const Plan& p) {
    return row.count > 1 ? cell(row, p) : std::string();
}

std::string count(const QuickRow& row) { return std::to_string(row.count); }

std::string per100(const QuickRow& row) {
    if (const auto* rejection = std::get_if<Rejection>(&row.result))
        return shortreason(rejection->reason);
    return fmtpercent2(feeper100(std::get<Plan>(row.result)));
}

std::string effective(const QuickRow& row, const Plan&) { return fmtpercent2(row.effective); }
std::string due(const QuickRow& row, const Plan&) { return fmtpercent2(row.due); }
std::string bonuscount(const QuickRow&, const Plan& p) { return shortnum(p.bonuscount); }
std::string shownratio(const QuickRow&, const Plan& p) { return fmtint(p.payratio); }

// Without both income figures the plan has no 平均支払い割合: the sheet shows
// nothing, and so does the CSV rather than a ratio of 0.
std::string plainratio(const QuickRow&, const Plan& p) {
    return p.hasincome ? shortnum(p.payratio) : std::string();
}

}  // namespace

const std::array<TableColumn<QuickRow>, 11> quickcolumns = {{
    {"回数", count, count},
    {"100円当たり手数料", per100, per100},
    samecolumn<effective>("実質年率"),
    samecolumn<due>("実質年率（お支払い額）"),
    amountcolumn<&Plan::fee>("手数料"),
    amountcolumn<&Plan::paytotal>("支払総額"),
    amountcolumn<&Plan::first>("1回目"),
    {"2回目以降", ofplan<fromsecond<shownamount<&Plan::later>>>,
     ofplan<fromsecond<plainamount<&Plan::later>>>},
    samecolumn<bonuscount>("ボーナス併用回数"),
    amountcolumn<&Plan::monthlyavg>("月平均支払額"),
    {"平均支払い割合", ofplan<shownratio>, ofplan<plainratio>},
}};

}  // namespace torvika
