#include "inputarea.h"
#include "mainwindow.h"
#include "report.h"
#include "resultsheet.h"

namespace torvika {

void MainWindow::calc(int fileout) {
    const PlanResult result = computeplan(readinput(inputs->texts()), current);
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        // The sheet keeps the figures of the last plan, but they no longer
        // answer what the inputs ask.
        setplan(std::nullopt);
        showmessage(QString::fromStdString(rejection->message));
        return;
    }
    const Plan& plan = std::get<Plan>(result);
    sheet->showplan(plan);
    setplan(plan);

    if (fileout == 1) {
        // The sheet stays filled; the user learns why the file is missing.
        if (const auto error = writereport(plan)) showmessage(QString::fromLocal8Bit(*error));
    }
}

void MainWindow::newform() {
    inputs->clear();
    sheet->clear();
    setplan(std::nullopt);
}

void MainWindow::setplan(std::optional<Plan> plan) {
    shown = std::move(plan);
    emit planchanged();
}

}  // namespace torvika
