#include "quickcells.h"

#include "csv.h"
#include "rates.h"
#include "render.h"

namespace torvika {

const std::array<const char*, 11> quickheaders = {"回数",
                                                  "100円当たり手数料",
                                                  "実質年率",
                                                  "実質年率（見積）",
                                                  "手数料",
                                                  "支払総額",
                                                  "1回目",
                                                  "2回目以降",
                                                  "ボーナス併用回数",
                                                  "月平均支払額",
                                                  "平均支払い割合"};

namespace {

enum Column {
    payments,
    per100,
    effective,
    quote,
    fee,
    paytotal,
    first,
    later,
    bonuscount,
    monthlyavg,
    payratio
};

// Few words, to fit a table cell. The plan refuses a count that leaves less
// than a yen a payment once the bonus additions are taken off: too many
// payments for the amount financed, or bonus additions that pay off nearly
// all of it.
std::string shortreason(const Rejection& rejection, const PlanInput& input, int count) {
    switch (rejection.reason) {
        case RejectReason::price:
            return "商品代金が正しくありません";
        case RejectReason::downpay:
            return "頭金が多すぎます";
        case RejectReason::rate:
            return "利率が正しくありません";
        case RejectReason::count:
            return "回数が正しくありません";
        case RejectReason::unsuitable:
            break;
    }
    return input.price - input.downpay < count ? "回数が多すぎます" : "ボーナス加算額が多すぎます";
}

std::string amount(double x, CellForm form) {
    return form == CellForm::shown ? fmtyen(x) : plainyen(x);
}

// Without both income figures the plan has no 平均支払い割合: the sheet shows
// nothing, and so does the CSV rather than a ratio of 0.
std::string ratio(const Plan& plan, CellForm form) {
    if (form == CellForm::shown) return fmtint(plan.payratio);
    return plan.hasincome ? shortnum(plan.payratio) : std::string();
}

std::string figure(const QuickRow& row, const Plan& plan, std::size_t column, CellForm form) {
    switch (column) {
        case per100:
            return fmtpercent2(feeper100(plan));
        case effective:
            return fmtpercent2(row.effective);
        case quote:
            return fmtpercent2(row.quote);
        case fee:
            return amount(plan.fee, form);
        case paytotal:
            return amount(plan.paytotal, form);
        case first:
            return amount(plan.first, form);
        case later:
            return amount(plan.later, form);
        case bonuscount:
            return shortnum(plan.bonuscount);
        case monthlyavg:
            return amount(plan.monthlyavg, form);
        default:
            return ratio(plan, form);
    }
}

}  // namespace

std::string quickcell(const QuickRow& row, const PlanInput& input, std::size_t column,
                      CellForm form) {
    if (column == payments) return std::to_string(row.count);
    if (const auto* rejection = std::get_if<Rejection>(&row.result)) {
        return column == per100 ? shortreason(*rejection, input, row.count) : std::string();
    }
    return figure(row, std::get<Plan>(row.result), column, form);
}

std::string quickcsv(const std::vector<QuickRow>& rows, const PlanInput& input) {
    std::vector<std::vector<std::string>> lines;
    lines.emplace_back(quickheaders.begin(), quickheaders.end());
    for (const QuickRow& row : rows) {
        std::vector<std::string>& cells = lines.emplace_back();
        for (std::size_t c = 0; c < quickheaders.size(); ++c) {
            cells.push_back(quickcell(row, input, c, CellForm::plain));
        }
    }
    return csvbytes(lines);
}

}  // namespace torvika
