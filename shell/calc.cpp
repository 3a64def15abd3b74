#include <QLineEdit>

#include "mainwindow.h"
#include "plan.h"
#include "render.h"
#include "report.h"
#include "settings.h"

namespace torvika {

using namespace Qt::StringLiterals;

void MainWindow::calc(int fileout) {
    InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = inputs[i]->text().toStdString();
    const PlanResult result = computeplan(readinput(texts), ratemode, roundmode);
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        showmessage(QString::fromStdString(rejection->message));
        return;
    }
    const Plan& plan = std::get<Plan>(result);
    const std::pair<QString, std::string> sheet[] = {
        {u"商品代金結果"_s, fmtyen(plan.input.price)},
        {u"頭金結果"_s, fmtyen(plan.input.downpay)},
        {u"残金結果"_s, fmtyen(plan.remain)},
        {u"分割手数料結果"_s, fmtyen(plan.fee)},
        {u"支払総額結果"_s, fmtyen(plan.paytotal)},
        {u"分割支払金合計結果"_s, fmtyen(plan.insttotal)},
        {u"分割支払金1結果"_s, fmtyen(plan.first)},
        {u"分割支払金2結果"_s, fmtyen(plan.later)},
        {u"ボーナス併用回数結果"_s, shortnum(plan.bonuscount)},
        {u"ボーナス月加算結果"_s, fmtyen(plan.input.bonusadd)},
        {u"回数"_s, shortnum(plan.input.count - 1)},
        {u"利率結果"_s, fmtrate(plan.feeratio * 100)},
        {u"年間支払額結果"_s, fmtyen(plan.annualpay)},
        {u"月平均支払額結果"_s, fmtyen(plan.monthlyavg)},
        {u"平均支払割合結果"_s, fmtint(plan.payratio)},
        {u"平均月収結果"_s, fmtyen(plan.monthlyincome)},
        {u"年収結果"_s, fmtyen(plan.annualincome)},
    };
    for (const auto& [name, text] : sheet) resultfield(name)->setText(QString::fromStdString(text));

    if (fileout == 1) {
        // The sheet stays filled; the user learns why the file is missing.
        if (const auto error = writereport(plan)) showmessage(QString::fromLocal8Bit(*error));
    }
}

void MainWindow::newform() {
    for (auto* field : inputs) field->clear();
    for (auto* field : results) field->clear();
}

}  // namespace torvika
