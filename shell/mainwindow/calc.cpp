#include <QLineEdit>

#include "comparewindow.h"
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

// Only what the user changed goes to what is kept for the next run: the rest
// may be a customer's file's or a compared plan's, in effect for this window
// only.
Settings withchanges(Settings kept, Settings before, Settings after) {
    if (after.ratemode != before.ratemode) kept.ratemode = after.ratemode;
    if (after.roundmode != before.roundmode) kept.roundmode = after.roundmode;
    return kept;
}

// The bonus rule and its months are one choice; a contract is never kept.
PaymentTerms withchanges(PaymentTerms kept, const PaymentTerms& before, const PaymentTerms& after) {
    if (after.monthstofirst != before.monthstofirst) kept.monthstofirst = after.monthstofirst;
    if (after.payday != before.payday) kept.payday = after.payday;
    if (after.bonusrule != before.bonusrule || after.bonusmonths != before.bonusmonths) {
        kept.bonusrule = after.bonusrule;
        kept.bonusmonths = after.bonusmonths;
    }
    return kept;
}

}  // namespace

void MainWindow::calc(int fileout) {
    const PlanInput input = readinput(planstate.texts);
    const PlanResult result = computeplan(input, planstate.settings, planstate.terms);
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        setplan(std::nullopt);
        refuse(*rejection);
        return;
    }
    const Plan& plan = std::get<Plan>(result);
    plantexts = planstate.texts;
    sheet->showplan(plan);
    setplan(plan);

    if (fileout == 1) {
        // The sheet stays filled; the user learns why the file is missing.
        if (const auto error = writereport(plan)) {
            showmessage(notsaved(QString::fromUtf8(reportfilename), *error));
        }
    }
}

// The sheet keeps the figures of the last plan, dimmed: they no longer answer
// what the inputs, settings and terms ask. The user corrects the input the
// message is about, or chooses other terms.
void MainWindow::refuse(const Rejection& rejection) {
    sheet->dim();
    showmessage(QString::fromStdString(rejection.message));
    QLineEdit* field = inputs->field(fieldof(rejection.reason));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// A setting or a term the user confirms is theirs, as typing is: 元に戻す
// would take it back with the adopted answer, and put the window out of step
// with what was just written for the next run.
Settings MainWindow::applysettings(Settings settings) {
    forgetadoption();
    ownsettings = withchanges(ownsettings, planstate.settings, settings);
    planstate.settings = settings;
    recompute();
    return ownsettings;
}

void MainWindow::applyterms(const PaymentTerms& terms) {
    forgetadoption();
    const PaymentTerms tokeep = withchanges(keptterms, planstate.terms, terms);
    planstate.terms = terms;
    recompute();
    keepterms(tokeep);
}

// The terms are in effect for this run even when they cannot be kept for the
// next; the user learns that the next run will not have them.
void MainWindow::keepterms(const PaymentTerms& terms) {
    keptterms = terms;
    if (rememberterms(terms, writtenterms))
        writtenterms = terms;
    else
        showmessage(notkept(u"お支払い条件"_s));
}

// The sheet shows its plan as the new settings or terms compute it; no
// report is written. Dimmed figures answer no plan and stay as they are.
// Terms may refuse a plan the old ones accepted (more bonus months leaving
// too little for the payments): the plan is gone, as after a rejected
// calculation, with the cursor on the input the message names. The windows
// follow the new settings and terms with or without a plan, before the
// message, so that none shows the refused plan behind it.
void MainWindow::recompute() {
    std::optional<Rejection> refused;
    if (planstate.plan) {
        const PlanResult result =
            computeplan(planstate.plan->input, planstate.settings, planstate.terms);
        if (const Plan* plan = std::get_if<Plan>(&result)) {
            sheet->showplan(*plan);
            planstate.plan = *plan;
        } else {
            planstate.plan.reset();
            refused = std::get<Rejection>(result);
        }
    }
    emit planchanged(planstate);
    if (refused) refuse(*refused);
}

void MainWindow::calculatewith(Input input, const QString& text) {
    InputTexts texts = planstate.texts;
    texts[static_cast<std::size_t>(input)] = text.toStdString();
    adopttexts(texts);
}

// A row of the 早見表 shows the plan on the sheet with its count: that plan is
// the one calculated, not the inputs typed since, which 元に戻す gives back.
void MainWindow::calculatecount(int count) {
    InputTexts texts = plantexts;
    texts[static_cast<std::size_t>(Input::count)] = std::to_string(count);
    adopttexts(texts);
}

// Every window that answers with inputs comes this way, so an adopted
// answer can always be taken back.
void MainWindow::adopttexts(const InputTexts& texts) {
    const BeforeAdoption before = currentwindow();
    inputs->settexts(texts);
    calc(0);
    // The terms stay as they are: what was kept for the next run before an
    // earlier adoption is not what this one would take back.
    offerundo(before, std::nullopt);
}

// What the plan's terms change is kept for the next run, as お支払い条件's
// OK keeps a change. Under a customer's file the change is from the file's
// terms: a plan under them makes none of the customer's terms the shop's,
// nor takes back one the user changed meanwhile. 元に戻す puts back the
// terms kept before.
void MainWindow::adoptsetup(const PlanSetup& setup) {
    const BeforeAdoption before = currentwindow();
    const PaymentTerms tokeep =
        withchanges(keptterms, fileterms.value_or(planstate.terms), setup.terms);
    std::optional<PaymentTerms> keptbefore;
    if (tokeep != keptterms) keptbefore = keptterms;
    putsetup(setup);
    if (keptbefore) keepterms(tokeep);
    calc(0);
    offerundo(before, keptbefore);
}

// The same answer taken again changes nothing 元に戻す should take back
// instead of the first.
void MainWindow::offerundo(const BeforeAdoption& before, std::optional<PaymentTerms> keptbefore) {
    if (beforeadoption && before.setup == currentsetup()) return;
    beforeadoption = before;
    keptbeforeadoption = keptbefore;
    commands.modosu->setEnabled(true);
}

MainWindow::BeforeAdoption MainWindow::currentwindow() const {
    return {currentsetup(), planstate.plan, plantexts, sheet->look()};
}

PlanSetup MainWindow::currentsetup() const {
    return {planstate.texts, planstate.settings, planstate.terms};
}

// The plan on the sheet as it was calculated: the inputs as typed then, not
// as edited since, under the settings and terms that made it. What a quote
// saved or compared holds, as on paper.
PlanSetup MainWindow::plansetup() const {
    return {plantexts, planstate.settings, planstate.plan->terms};
}

// For this window only: neither torvk.inf nor the terms kept for the next
// run change.
void MainWindow::putsetup(const PlanSetup& setup) {
    inputs->settexts(setup.texts);
    putineffect(setup.settings, setup.terms);
}

void MainWindow::putineffect(Settings settings, const PaymentTerms& terms) {
    planstate.settings = settings;
    planstate.terms = terms;
    refreshindicators();
}

// An adopted plan of the 比較表 also brought its settings and terms; they go
// back with the inputs. The terms in effect before may have been a customer's
// file's, for this window only: the next run gets back the terms it had.
// Nothing is calculated: inputs typed since the last calculation, perhaps
// not yet right, come back as typed beside the plan the sheet showed.
void MainWindow::undoadoption() {
    if (!beforeadoption) return;
    const BeforeAdoption before = *beforeadoption;
    putsetup(before.setup);
    if (keptbeforeadoption) keepterms(*keptbeforeadoption);
    forgetadoption();
    plantexts = before.plantexts;
    sheet->showlook(before.sheet);
    setplan(before.plan);
}

// Once the user types, the inputs are theirs again and Ctrl+Z is the
// field's own undo.
void MainWindow::forgetadoption() {
    beforeadoption.reset();
    keptbeforeadoption.reset();
    commands.modosu->setEnabled(false);
}

// The next customer's contract is made today, under the shop's own settings
// and terms, whatever the last customer's file or compared plan brought.
void MainWindow::newform() {
    inputs->clear();
    sheet->clear();
    forgetadoption();
    putineffect(ownsettings, newcontract());
    fileterms.reset();
    setplan(std::nullopt);
    if (quotefields) quotefields->forgetcustomer();
    // The plans compared were the last customer's: kept, they would go into
    // the next customer's file.
    if (comparewindow) comparewindow->setsetups({});
    showfile({});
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
