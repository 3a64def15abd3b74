#include "quotecontent.h"

#include "figures.h"
#include "rates.h"
#include "render.h"
#include "scheduletext.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QString figuretext(const Plan& plan, FigureId id) {
    return QString::fromStdString(render(figure(id), plan));
}

// A figure the sheet leaves empty (a zero amount) goes without its unit, as
// a blank box on the sheet does not say "円" on its own.
QuoteLine line(const QString& caption, const QString& value, const QString& unit) {
    return {caption, value, value.isEmpty() ? QString() : unit};
}

QuoteLine figureline(const Plan& plan, const QString& caption, FigureId id, const QString& unit) {
    return line(caption, figuretext(plan, id), unit);
}

QString percent(double value) { return QString::fromStdString(fmtpercent2(value)); }

QuoteTable scheduletable(const Plan& plan, YearMonth firstmonth) {
    QuoteTable table{u"お支払い予定表"_s, {}, {}};
    for (const auto& column : schedulecolumns) table.headers << QString::fromUtf8(column.header);
    for (const ScheduleRow& row : computeschedule(plan)) {
        QStringList cells;
        for (const auto& column : schedulecolumns)
            cells << QString::fromStdString(column.shown(dated(row, firstmonth)));
        table.rows.push_back(cells);
    }
    return table;
}

}  // namespace

QuoteContent quotecontent(const Plan& plan, QDate printed, YearMonth firstmonth) {
    const QString count = QString::fromStdString(render(Rendering::shortnum, plan.input.count));
    const QString later =
        u"２回目以降分割支払金（%1回）"_s.arg(figuretext(plan, FigureId::latercount));
    QuoteContent content{
        printed,
        {
            figureline(plan, u"①商品代金（現金価格）"_s, FigureId::price, u"円"_s),
            figureline(plan, u"②頭金"_s, FigureId::downpay, u"円"_s),
            figureline(plan, u"③残金（①－②）"_s, FigureId::remain, u"円"_s),
            figureline(plan, u"④分割払手数料"_s, FigureId::fee, u"円"_s),
            figureline(plan, u"⑤分割支払金合計（③＋④）"_s, FigureId::insttotal, u"円"_s),
            figureline(plan, u"⑥支払総額（割賦販売価格）（①＋④）"_s, FigureId::paytotal, u"円"_s),
            line(u"支払回数"_s, count, u"回"_s),
            figureline(plan, u"１回目分割支払金"_s, FigureId::first, u"円"_s),
            figureline(plan, later, FigureId::later, u"円"_s),
            figureline(plan, u"ボーナス月の加算額"_s, FigureId::bonusadd, u"円"_s),
            figureline(plan, u"ボーナス併用回数"_s, FigureId::bonuscount, u"回"_s),
            line(u"利率計算方式"_s, QString::fromUtf8(methodname(plan.method)), {}),
            line(u"100円当たり手数料"_s, percent(feeper100(plan)), u"円"_s),
            line(u"実質年率"_s, percent(effectiveannualrate(plan)), u"％"_s),
            line(u"実質年率（見積）"_s, percent(duerate(plan)), u"％"_s),
        },
        scheduletable(plan, firstmonth)};
    if (plan.hasincome) {
        content.conditions.insert(
            content.conditions.end(),
            {
                figureline(plan, u"年間支払額"_s, FigureId::annualpay, u"円"_s),
                figureline(plan, u"月平均支払額"_s, FigureId::monthlyavg, u"円"_s),
                figureline(plan, u"平均支払い割合"_s, FigureId::payratio, u"％"_s),
                figureline(plan, u"年収"_s, FigureId::annualincome, u"円"_s),
                figureline(plan, u"平均月収"_s, FigureId::monthlyincome, u"円"_s),
            });
    }
    return content;
}

}  // namespace torvika
