#include <QDate>

#include "mainwindow.h"
#include "printmodule.h"
#include "quotecontent.h"
#include "quotepages.h"
#include "quotepdf.h"
#include "savebytes.h"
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
        [&](QPagedPaintDevice& device) { paintquote(content, family, device); }, this);
}

// The quote is made once the user has chosen where it goes.
void MainWindow::savequote() {
    if (!needplan()) return;
    savebytes(this, u"PDFに保存"_s, u"お支払いのご案内.pdf"_s, u"PDF (*.pdf)"_s, [this] {
        const QuoteContent content =
            quotecontent(*shown, QDate::currentDate(), firstpaymentmonth());
        return quotepdfbytes(content, japanesefont().family()).toStdString();
    });
}

}  // namespace torvika
