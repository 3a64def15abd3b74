#include <QDate>

#include "mainwindow.h"
#include "printmodule.h"
#include "quotecontent.h"
#include "quotepages.h"
#include "quotepdf.h"
#include "savebytes.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The quote states the plan the sheet shows; before a calculation, after New
// and after a rejection there is none to hand over. The schedule printed is
// the one the schedule window shows, from the same first payment month.

void MainWindow::printquote() {
    if (!needplan()) return;
    const auto preview = loadpreview();
    if (const auto* error = std::get_if<QString>(&preview)) {
        showmessage(*error);
        return;
    }
    const QuoteContent content =
        quotecontent(*planstate.plan, QDate::currentDate(), planstate.firstmonth);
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
            quotecontent(*planstate.plan, QDate::currentDate(), planstate.firstmonth);
        return quotepdfbytes(content, japanesefont().family()).toStdString();
    });
}

}  // namespace torvika
