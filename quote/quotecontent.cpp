#include "quotecontent.h"

#include <cstring>

#include "figures.h"
#include "rates.h"
#include "render.h"
#include "scheduletext.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QString figuretext(const Plan& plan, const char* id) {
    for (const Figure& figure : planfigures)
        if (std::strcmp(figure.id, id) == 0) return QString::fromStdString(render(figure, plan));
    return {};
}

// A figure the sheet leaves empty (a zero amount) goes without its unit, as
// a blank box on the sheet does not say "円" on its own.
QuoteLine line(const QString& caption, const QString& value, const QString& unit) {
    return {caption, value, value.isEmpty() ? QString() : unit};
}

QuoteLine figureline(const Plan& plan, const QString& caption, const char* id,
                     const QString& unit) {
    return line(caption, figuretext(plan, id), unit);
}

QString methodname(RateMethod method) {
    return method == RateMethod::addon ? u"アドオン"_s : u"実質年率"_s;
}

QString percent(double value) { return QString::fromStdString(fmtpercent2(value)); }

QuoteTable scheduletable(const Plan& plan, YearMonth firstmonth) {
    QuoteTable table{u"お支払い予定表"_s, {}, {}};
    for (const char* column : schedulecolumns) table.headers << QString::fromUtf8(column);
    for (const ScheduleRow& row : computeschedule(plan)) {
        QStringList cells;
        for (const std::string& cell : scheduletexts(row, firstmonth))
            cells << QString::fromStdString(cell);
        table.rows.push_back(cells);
    }
    return table;
}

}  // namespace

QuoteContent quotecontent(const Plan& plan, QDate printed, YearMonth firstmonth) {
    const QString count = QString::fromStdString(render(Rendering::shortnum, plan.input.count));
    const QString later = u"２回目以降分割支払金（%1回）"_s.arg(figuretext(plan, "回数"));
    QuoteContent content{
        printed,
        {
            figureline(plan, u"①商品代金（現金価格）"_s, "商品代金結果", u"円"_s),
            figureline(plan, u"②頭金"_s, "頭金結果", u"円"_s),
            figureline(plan, u"③残金（①－②）"_s, "残金結果", u"円"_s),
            figureline(plan, u"④分割払手数料"_s, "分割手数料結果", u"円"_s),
            figureline(plan, u"⑤分割支払金合計（③＋④）"_s, "分割支払金合計結果", u"円"_s),
            figureline(plan, u"⑥支払総額（割賦販売価格）（①＋④）"_s, "支払総額結果", u"円"_s),
            line(u"支払回数"_s, count, u"回"_s),
            figureline(plan, u"１回目分割支払金"_s, "分割支払金1結果", u"円"_s),
            figureline(plan, later, "分割支払金2結果", u"円"_s),
            figureline(plan, u"ボーナス月の加算額"_s, "ボーナス月加算結果", u"円"_s),
            figureline(plan, u"ボーナス併用回数"_s, "ボーナス併用回数結果", u"回"_s),
            line(u"利率計算方式"_s, methodname(plan.method), {}),
            line(u"100円当たり手数料"_s, percent(feeper100(plan)), u"円"_s),
            line(u"実質年率"_s, percent(effectiveannualrate(plan)), u"％"_s),
            line(u"実質年率（見積）"_s, percent(quoterate(plan)), u"％"_s),
        },
        scheduletable(plan, firstmonth)};
    if (plan.hasincome) {
        content.conditions.insert(
            content.conditions.end(),
            {
                figureline(plan, u"年間支払額"_s, "年間支払額結果", u"円"_s),
                figureline(plan, u"月平均支払額"_s, "月平均支払額結果", u"円"_s),
                figureline(plan, u"平均支払い割合"_s, "平均支払割合結果", u"％"_s),
                figureline(plan, u"年収"_s, "年収結果", u"円"_s),
                figureline(plan, u"平均月収"_s, "平均月収結果", u"円"_s),
            });
    }
    return content;
}

}  // namespace torvika
