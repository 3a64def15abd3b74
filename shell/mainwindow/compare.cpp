#include <QDate>

#include "comparepage.h"
#include "comparewindow.h"
#include "mainwindow.h"
#include "message.h"
#include "printmodule.h"
#include "savebytes.h"

namespace torvika {

using namespace Qt::StringLiterals;

void MainWindow::mnuhikaku_Click() { addtocomparison(); }

// A full table still comes forward, closed or not, so that a plan can be
// removed to make room.
void MainWindow::addtocomparison() {
    if (!needplan()) return;
    const bool added = comparison()->add(plansetup());
    showcomparison();
    if (!added) torvika::showmessage(comparewindow, u"比較できるのは4件までです"_s);
}

// Made on the first plan compared, so that start-up does not pay for it.
CompareWindow* MainWindow::comparison() {
    if (!comparewindow) {
        comparewindow = new CompareWindow(this);
        connect(comparewindow, &CompareWindow::adoptasked, this, &MainWindow::adoptsetup);
        connect(comparewindow, &CompareWindow::printasked, this, &MainWindow::printcomparison);
        connect(comparewindow, &CompareWindow::pdfasked, this, &MainWindow::savecomparison);
    }
    return comparewindow;
}

void MainWindow::showcomparison() {
    comparewindow->show();
    comparewindow->raise();
    comparewindow->activateWindow();
}

// The comparison goes on paper without a plan on the sheet: its plans are
// its own.
std::optional<QuoteContent> MainWindow::comparisonforpaper() {
    const auto fields = askfields();
    comparewindow->activateWindow();
    if (!fields) return std::nullopt;
    return comparisoncontent(comparewindow->rows(), *fields, QDate::currentDate());
}

void MainWindow::printcomparison() {
    const auto content = comparisonforpaper();
    if (!content) return;
    const QString family = japanesefont().family();
    showpreview(comparewindow, comparisonpagelayout(), comparisontitle(),
                [&](QPagedPaintDevice& device, bool) {
                    paintcomparison(*content, family, device);
                    return true;
                });
}

void MainWindow::savecomparison() {
    const auto content = comparisonforpaper();
    if (!content) return;
    savebytes(comparewindow, u"PDFに保存"_s, comparisontitle() + u".pdf"_s, u"PDF (*.pdf)"_s,
              [&]() -> std::optional<std::string> {
                  return comparisonpdfbytes(*content, japanesefont().family()).toStdString();
              });
}

}  // namespace torvika
