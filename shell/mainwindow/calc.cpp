#include <QLineEdit>

#include "inputarea.h"
#include "mainwindow.h"
#include "message.h"
#include "quotefieldsdialog.h"
#include "rememberedterms.h"
#include "report.h"
#include "resultsheet.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The input a rejection is about: the message names the price for the three
// causes of an unsuitable amount too, whose usual one is a price too small
// for the payments.
Input fieldof(RejectReason reason) {
    switch (reason) {
        case RejectReason::downpay:
            return Input::downpay;
        case RejectReason::rate:
            return Input::rate;
        case RejectReason::count:
            return Input::count;
        case RejectReason::price:
        case RejectReason::remaintoosmall:
        case RejectReason::bonustoolarge:
        case RejectReason::toolarge:
            break;
    }
    return Input::price;
}

}  // namespace

void MainWindow::calc(int fileout) {
    const PlanInput input = readinput(planstate.texts);
    const PlanResult result = computeplan(input, planstate.settings, planstate.terms);
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        // The sheet keeps the figures of the last plan, but they no longer
        // answer what the inputs ask.
        setplan(std::nullopt);
        showmessage(QString::fromStdString(rejection->message));
        // The user corrects the input the message is about.
        QLineEdit* field = inputs->field(fieldof(rejection->reason));
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    const Plan& plan = std::get<Plan>(result);
    sheet->showplan(plan);
    sheetinput = input;
    setplan(plan);

    if (fileout == 1) {
        // The sheet stays filled; the user learns why the file is missing.
        if (const auto error = writereport(plan)) {
            showmessage(notsaved(QString::fromUtf8(reportfilename), *error));
        }
    }
}

void MainWindow::applysettings(Settings settings) {
    planstate.settings = settings;
    recompute();
}

void MainWindow::applyterms(const PaymentTerms& terms) {
    planstate.terms = terms;
    rememberterms(terms);
    recompute();
}

// The sheet shows its plan as the new settings or terms compute it; no
// report is written. The windows follow them with or without a plan. Terms
// may refuse a plan the old ones accepted (more bonus months leaving too
// little for the payments): the plan is gone, as after a rejected
// calculation, and the user is told why.
void MainWindow::recompute() {
    if (sheetinput) {
        const PlanResult result = computeplan(*sheetinput, planstate.settings, planstate.terms);
        if (const Plan* plan = std::get_if<Plan>(&result)) {
            sheet->showplan(*plan);
            if (planstate.plan) planstate.plan = *plan;
        } else if (planstate.plan) {
            planstate.plan.reset();
            showmessage(QString::fromStdString(std::get<Rejection>(result).message));
        }
    }
    emit planchanged(planstate);
}

void MainWindow::calculatewith(Input input, const QString& text) {
    inputs->field(input)->setText(text);
    calc(0);
}

void MainWindow::newform() {
    inputs->clear();
    sheet->clear();
    sheetinput.reset();
    setplan(std::nullopt);
    if (quotefields) quotefields->forgetcustomer();
    inputs->field(Input::price)->setFocus(Qt::OtherFocusReason);  // the next price goes here
}

void MainWindow::setplan(std::optional<Plan> plan) {
    planstate.plan = std::move(plan);
    emit planchanged(planstate);
}

// The schedule window offers only the months the terms allow; anything else
// is ignored.
void MainWindow::pickfirstmonth(YearMonth month) {
    PaymentTerms terms = planstate.terms;
    terms.monthstofirst = monthsbetween({terms.contract.year, terms.contract.month}, month);
    if (terms.monthstofirst >= earliestfirst && terms.monthstofirst <= latestfirst)
        applyterms(terms);
}

}  // namespace torvika
