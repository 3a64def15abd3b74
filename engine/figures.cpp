#include "figures.h"

#include "render.h"

namespace torvika {

const std::array<Figure, 17> planfigures = {{
    {"商品代金結果", "①商品代金", [](const Plan& p) { return p.input.price; }, Rendering::yen},
    {"頭金結果", "②頭金", [](const Plan& p) { return p.input.downpay; }, Rendering::yen},
    {"残金結果", "③残金（①－②）", [](const Plan& p) { return p.remain; }, Rendering::yen},
    {"分割手数料結果", "④分割払手数料", [](const Plan& p) { return p.fee; }, Rendering::yen},
    {"支払総額結果", "⑥支払総額（①＋④）", [](const Plan& p) { return p.paytotal; }, Rendering::yen},
    {"分割支払金合計結果", "⑤分割支払金合計（③＋④）", [](const Plan& p) { return p.insttotal; },
     Rendering::yen},
    {"分割支払金1結果", "１回目分割支払金", [](const Plan& p) { return p.first; }, Rendering::yen},
    {"分割支払金2結果", "２回目以降分割支払金", [](const Plan& p) { return p.later; },
     Rendering::yen},
    {"ボーナス併用回数結果", "ボーナス併用回数", [](const Plan& p) { return p.bonuscount; },
     Rendering::shortnum},
    {"ボーナス月加算結果", "ボーナス月の加算額", [](const Plan& p) { return p.input.bonusadd; },
     Rendering::yen},
    // The count of later payments, set between "２回目以降分割支払金" and "回 ×".
    {"回数", "２回目以降の支払い回数",
     [](const Plan& p) { return static_cast<double>(p.input.count - 1); }, Rendering::shortnum},
    // The fee as a percentage of ③, set inside the caption of ④.
    {"利率結果", "分割払手数料率（％）", [](const Plan& p) { return p.feeratio * 100; },
     Rendering::rate},
    {"年間支払額結果", "年間支払額", [](const Plan& p) { return p.annualpay; }, Rendering::yen},
    {"月平均支払額結果", "月平均支払額", [](const Plan& p) { return p.monthlyavg; },
     Rendering::yen},
    {"平均支払割合結果", "平均支払い割合", [](const Plan& p) { return p.payratio; },
     Rendering::integer},
    {"平均月収結果", "平均月収", [](const Plan& p) { return p.monthlyincome; }, Rendering::yen},
    {"年収結果", "年収", [](const Plan& p) { return p.annualincome; }, Rendering::yen},
}};

std::string render(Rendering rendering, double value) {
    switch (rendering) {
        case Rendering::yen:
            return fmtyen(value);
        case Rendering::rate:
            return fmtrate(value);
        case Rendering::integer:
            return fmtint(value);
        case Rendering::shortnum:
            break;
    }
    return shortnum(value);
}

}  // namespace torvika
