#include "figures.h"

#include "render.h"

namespace torvika {

constexpr std::array<Figure, 17> planfigures = {{
    {FigureId::price, "商品代金結果", "①商品代金", "円",
     [](const Plan& p) { return p.input.price; }, Rendering::yen},
    {FigureId::downpay, "頭金結果", "②頭金", "円", [](const Plan& p) { return p.input.downpay; },
     Rendering::yen},
    {FigureId::remain, "残金結果", "③残金（①－②）", "円", [](const Plan& p) { return p.remain; },
     Rendering::yen},
    {FigureId::fee, "分割手数料結果", "④分割払手数料", "円", [](const Plan& p) { return p.fee; },
     Rendering::yen},
    {FigureId::paytotal, "支払総額結果", "⑥支払総額（①＋④）", "円",
     [](const Plan& p) { return p.paytotal; }, Rendering::yen},
    {FigureId::insttotal, "分割支払金合計結果", "⑤分割支払金合計（③＋④）", "円",
     [](const Plan& p) { return p.insttotal; }, Rendering::yen},
    {FigureId::first, "分割支払金1結果", "１回目分割支払金", "円",
     [](const Plan& p) { return p.first; }, Rendering::yen},
    {FigureId::later, "分割支払金2結果", "２回目以降分割支払金", "円",
     [](const Plan& p) { return p.later; }, Rendering::yen},
    {FigureId::bonuscount, "ボーナス併用回数結果", "ボーナス併用回数", "回",
     [](const Plan& p) { return p.bonuscount; }, Rendering::shortnum},
    {FigureId::bonusadd, "ボーナス月加算結果", "ボーナス月の加算額", "円",
     [](const Plan& p) { return p.input.bonusadd; }, Rendering::yen},
    // The count of later payments, set between "２回目以降分割支払金" and "回 ×".
    {FigureId::latercount, "回数", "２回目以降の支払い回数", "回",
     [](const Plan& p) { return static_cast<double>(p.input.count - 1); }, Rendering::shortnum},
    // The fee as a percentage of ③, set inside the caption of ④.
    {FigureId::feerate, "利率結果", "分割払手数料率（％）", "％",
     [](const Plan& p) { return p.feeratio * 100; }, Rendering::rate},
    {FigureId::annualpay, "年間支払額結果", "年間支払額", "円",
     [](const Plan& p) { return p.annualpay; }, Rendering::yen},
    {FigureId::monthlyavg, "月平均支払額結果", "月平均支払額", "円",
     [](const Plan& p) { return p.monthlyavg; }, Rendering::yen},
    {FigureId::payratio, "平均支払割合結果", "平均支払い割合", "％",
     [](const Plan& p) { return p.payratio; }, Rendering::integer},
    {FigureId::monthlyincome, "平均月収結果", "平均月収", "円",
     [](const Plan& p) { return p.monthlyincome; }, Rendering::yen},
    {FigureId::annualincome, "年収結果", "年収", "円", [](const Plan& p) { return p.annualincome; },
     Rendering::yen},
}};

// A lookup by FigureId reads the figure at its place.
constexpr bool inorder() {
    for (std::size_t i = 0; i < planfigures.size(); ++i)
        if (figureindex(planfigures[i].id) != i) return false;
    return true;
}
static_assert(inorder(), "planfigures follows the order of FigureId");

SheetTexts sheettexts(const Plan& plan) {
    SheetTexts texts;
    for (std::size_t i = 0; i < planfigures.size(); ++i) texts[i] = render(planfigures[i], plan);
    return texts;
}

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

// Renderings are ASCII, so characters are bytes. Counted in the half-width
// digits of the sheet's 5-point Japanese font: the amounts, the count of
// bonus payments and the ratio have boxes of one width (18 characters show
// 99,999,999,999,999 yen); the fee rate and the count of later payments are
// set inside captions, in narrower room.
std::size_t sheetroom(FigureId id) {
    if (id == FigureId::feerate) return 10;
    if (id == FigureId::latercount) return 6;
    return 18;
}

bool fitssheet(const Plan& plan) {
    for (const Figure& f : planfigures)
        if (render(f, plan).size() > sheetroom(f.id)) return false;
    return true;
}

}  // namespace torvika
