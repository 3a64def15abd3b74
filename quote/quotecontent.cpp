#include "quotecontent.h"

#include "figures.h"
#include "ratenote.h"
#include "rates.h"
#include "render.h"
#include "schedule.h"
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
QString yen(double value) { return QString::fromStdString(fmtyenzero(value)); }
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString datetext(QDate date) { return date.toString(u"yyyy年M月d日"_s); }

void add(std::vector<QuoteLine>& lines, std::vector<QuoteLine> more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// The amounts, each as the sheet shows it.
std::vector<QuoteLine> figurelines(const Plan& plan) {
    const QString count = QString::fromStdString(render(Rendering::shortnum, plan.input.count));
    const QString later =
        u"２回目以降分割支払金（%1回）"_s.arg(figuretext(plan, FigureId::latercount));
    return {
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
    };
}

// The first payment as it is due: in a bonus month it carries the addition,
// as the schedule's first row does, and says so beside the sheet's １回目.
QString firstpayment(const Plan& plan) {
    const QString due = text(torvika::datetext(duedate(plan.terms, 1)));
    if (const double bonus = bonusat(plan, 1); bonus > 0)
        return u"%1 %2円（ボーナス加算 %3円を含む）"_s.arg(due, yen(plan.first + bonus),
                                                           yen(bonus));
    return u"%1 %2円"_s.arg(due, yen(plan.first));
}

// When each payment falls and what it is. One payment has no later ones; a
// plan whose bonus addition falls on no payment has no bonus month.
std::vector<QuoteLine> termlines(const Plan& plan) {
    const PaymentTerms& terms = plan.terms;
    const int count = plan.input.count;
    std::vector<QuoteLine> lines = {
        {u"契約日"_s, text(torvika::datetext(terms.contract)), {}},
        {u"支払期間"_s, text(periodtext(terms, count)), {}},
        {u"お支払い日"_s, text(paydaytext(terms)), {}},
        {u"初回お支払い"_s, firstpayment(plan), {}},
    };
    if (count > 1) {
        const YearMonth second = paymentmonth(firstmonth(terms), 2);
        lines.push_back({u"2回目以降"_s,
                         u"%1年%2月から毎月 %3円 × %4回"_s.arg(second.year)
                             .arg(second.month)
                             .arg(yen(plan.later))
                             .arg(count - 1),
                         {}});
    }
    const bool bonus = plan.bonuscount > 0 && plan.input.bonusadd > 0;
    lines.push_back(
        {u"ボーナス月"_s,
         bonus ? u"%1 %2円 × %3回"_s.arg(text(bonusmonthstext(terms)), yen(plan.input.bonusadd),
                                         text(shortnum(plan.bonuscount)))
               : u"なし"_s,
         {}});
    return lines;
}

// The rate of the payments as due is the one the customer must be told; the
// rate typed is named for what it is, and why the two differ is said below.
std::vector<QuoteLine> ratelines(const Plan& plan) {
    const QString typed = plan.method == RateMethod::addon
                              ? u"手数料計算の利率（アドオン方式・お支払い期間全体）"_s
                              : u"手数料計算の利率（実質年率方式）"_s;
    std::vector<QuoteLine> lines = {
        line(u"利率計算方式"_s, QString::fromUtf8(methodname(plan.method)), {}),
        line(typed, QString::fromStdString(fmtratetyped(plan.input.rate)), u"％"_s),
        line(u"100円当たり手数料"_s, percent(feeper100(plan)), u"円"_s),
        line(u"実質年率"_s, percent(duerate(plan)), u"％"_s),
    };
    if (const QString note = ratenote(plan); !note.isEmpty()) lines.push_back({{}, note, {}});
    return lines;
}

std::vector<QuoteLine> incomelines(const Plan& plan) {
    return {
        figureline(plan, u"年間支払額"_s, FigureId::annualpay, u"円"_s),
        figureline(plan, u"月平均支払額"_s, FigureId::monthlyavg, u"円"_s),
        figureline(plan, u"平均支払い割合"_s, FigureId::payratio, u"％"_s),
        figureline(plan, u"年収"_s, FigureId::annualincome, u"円"_s),
        figureline(plan, u"平均月収"_s, FigureId::monthlyincome, u"円"_s),
    };
}

QuoteTable scheduletable(const Plan& plan) {
    QuoteTable table{u"お支払い予定表"_s, {}, {}};
    for (const auto& column : schedulecolumns) table.headers << QString::fromUtf8(column.header);
    const YearMonth first = firstmonth(plan.terms);
    for (const ScheduleRow& row : computeschedule(plan)) {
        QStringList cells;
        for (const auto& column : schedulecolumns)
            cells << QString::fromStdString(column.shown(dated(row, first)));
        table.rows.push_back(cells);
    }
    return table;
}

}  // namespace

QuoteContent quoteopening(const QuoteFields& fields, QDate created) {
    QuoteContent content;
    if (!fields.customer.isEmpty()) content.customer = fields.customer + u" 様"_s;
    if (!fields.shop.isEmpty()) content.from << fields.shop;
    if (!fields.staff.isEmpty()) content.from << u"担当者 "_s + fields.staff;
    content.dates << u"作成日 "_s + datetext(created);
    if (fields.validdays > 0)
        content.dates << u"有効期限 "_s + datetext(created.addDays(fields.validdays));
    if (!fields.product.isEmpty()) content.product = u"商品名 "_s + fields.product;
    return content;
}

QuoteContent quotecontent(const Plan& plan, const QuoteFields& fields, QDate created) {
    QuoteContent content = quoteopening(fields, created);
    content.conditions = figurelines(plan);
    add(content.conditions, termlines(plan));
    add(content.conditions, ratelines(plan));
    if (fields.showincome && plan.hasincome) add(content.conditions, incomelines(plan));
    if (!fields.remarks.isEmpty())
        content.conditions.push_back({u"備考"_s, fields.remarks.join(u'\n'), {}});
    content.table = scheduletable(plan);
    return content;
}

}  // namespace torvika
