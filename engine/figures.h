#pragma once

#include <array>
#include <string>

#include "plan.h"

namespace torvika {

// How a figure is written: the picture formats of render.h.
enum class Rendering { yen, rate, integer, shortnum };

// The sheet's 17 figures, in the order the calculation sets them.
enum class FigureId {
    price,          // ①商品代金
    downpay,        // ②頭金
    remain,         // ③残金
    fee,            // ④分割払手数料
    paytotal,       // ⑥支払総額
    insttotal,      // ⑤分割支払金合計
    first,          // １回目分割支払金
    later,          // ２回目以降分割支払金
    bonuscount,     // ボーナス併用回数
    bonusadd,       // ボーナス月の加算額
    latercount,     // ２回目以降の支払い回数
    feerate,        // 分割払手数料率
    annualpay,      // 年間支払額
    monthlyavg,     // 月平均支払額
    payratio,       // 平均支払い割合
    monthlyincome,  // 平均月収
    annualincome,   // 年収
};

// One figure of a plan as the result sheet shows it: its field's object
// name, the caption a screen reader speaks for it, the unit the sheet labels
// it with (円, 回 or ％), its value and its rendering.
struct Figure {
    FigureId id;
    const char* name;
    const char* caption;
    const char* unit;
    double (*value)(const Plan&);
    Rendering rendering;
};

// The figures in the order of FigureId.
extern const std::array<Figure, 17> planfigures;

constexpr std::size_t figureindex(FigureId id) { return static_cast<std::size_t>(id); }
inline const Figure& figure(FigureId id) { return planfigures[figureindex(id)]; }

std::string render(Rendering rendering, double value);
inline std::string render(const Figure& figure, const Plan& plan) {
    return render(figure.rendering, figure.value(plan));
}

// The 17 figures as the result sheet shows them, in the order of FigureId.
using SheetTexts = std::array<std::string, planfigures.size()>;
SheetTexts sheettexts(const Plan& plan);

// The most characters the result sheet's box for a figure shows whole, set
// in the smallest size the sheet uses for a figure too wide for its box.
std::size_t sheetroom(FigureId id);
// Whether every figure of the plan shows whole on the result sheet. A plan
// that does not would fill the sheet with clipped figures, so it is not
// offered to the user.
bool fitssheet(const Plan& plan);

}  // namespace torvika
