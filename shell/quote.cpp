#include <QDate>
#include <QFileDialog>
#include <QFileInfo>

#include "mainwindow.h"
#include "message.h"
#include "pageprogress.h"
#include "printmodule.h"
#include "quotecontent.h"
#include "quotepages.h"
#include "quotepdf.h"
#include "schedulewindow.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The quote states the plan the sheet shows; before a calculation, after New
// and after a rejection there is none to hand over.

// The schedule printed is the one the schedule window shows, from the first
// payment month picked there.
YearMonth MainWindow::firstpaymentmonth() const {
    return schedule ? schedule->pickedmonth() : monthafter(QDate::currentDate());
}

void MainWindow::printquote() {
    if (!needplan()) return;
    const auto preview = loadpreview();
    if (const auto* error = std::get_if<QString>(&preview)) {
        showmessage(*error);
        return;
    }
    const QuoteContent content = quotecontent(*shown, QDate::currentDate(), firstpaymentmonth());
    const QString family = japanesefont().family();
    std::get<PreviewPages>(preview)(
        quotepagelayout(), quotetitle(),
        [&](QPagedPaintDevice& device, bool printing) {
            PageProgress progress(this, !printing);
            return paintquote(content, family, device, progress.pagedone()) > 0;
        },
        this);
}

void MainWindow::savequote() {
    if (!needplan()) return;
    const QString path = QFileDialog::getSaveFileName(this, u"PDFに保存"_s,
                                                      u"お支払いのご案内.pdf"_s, u"PDF (*.pdf)"_s);
    if (path.isEmpty()) return;
    PageProgress progress(this, true);
    const QuoteContent content = quotecontent(*shown, QDate::currentDate(), firstpaymentmonth());
    if (const auto error =
            savequotepdf(content, japanesefont().family(), path, progress.pagedone()))
        showmessage(notsaved(QFileInfo(path).fileName(), *error));
}

}  // namespace torvika
