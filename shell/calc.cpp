#include <QLineEdit>

#include "inputarea.h"
#include "mainwindow.h"
#include "message.h"
#include "report.h"
#include "resultsheet.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The input a rejection is about: the message names the price for the three
// causes of an unsuitable amount too, whose usual one is a price too small
// for the payments.
std::size_t fieldof(RejectReason reason) {
    switch (reason) {
        case RejectReason::downpay:
            return 1;
        case RejectReason::rate:
            return 3;
        case RejectReason::count:
            return 4;
        case RejectReason::price:
        case RejectReason::remaintoosmall:
        case RejectReason::bonustoolarge:
        case RejectReason::toolarge:
            break;
    }
    return 0;
}

}  // namespace

void MainWindow::calc(int fileout) {
    const PlanInput input = readinput(inputs->texts());
    const PlanResult result = computeplan(input, current);
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        // The sheet keeps the figures of the last plan, but they no longer
        // answer what the inputs ask.
        setplan(std::nullopt);
        showmessage(QString::fromStdString(rejection->message));
        // The user corrects the input the message is about.
        QLineEdit* field = inputs->fields()[fieldof(rejection->reason)];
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

// The sheet shows its plan as the new settings compute it; no report is
// written.
void MainWindow::applysettings(Settings settings) {
    current = settings;
    if (!sheetinput) return;
    const PlanResult result = computeplan(*sheetinput, current);
    const Plan* plan = std::get_if<Plan>(&result);
    if (!plan) return;
    sheet->showplan(*plan);
    if (shown) setplan(*plan);
}

void MainWindow::calculatewith(std::size_t field, const QString& text) {
    inputs->fields()[field]->setText(text);
    calc(0);
}

PlanInput MainWindow::typedinput() const { return readinput(inputs->texts()); }

void MainWindow::newform() {
    inputs->clear();
    sheet->clear();
    sheetinput.reset();
    setplan(std::nullopt);
    inputs->fields().front()->setFocus(Qt::OtherFocusReason);  // the next price goes here
}

void MainWindow::setplan(std::optional<Plan> plan) {
    shown = std::move(plan);
    emit planchanged();
}

}  // namespace torvika
