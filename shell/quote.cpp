#include <QDate>
#include <QFileDialog>
#include <QFileInfo>

#include "mainwindow.h"
#include "message.h"
#include "printmodule.h"
#include "quotecontent.h"
#include "quotepages.h"
#include "quotepdf.h"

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

void MainWindow::savequote() {
    if (!needplan()) return;
    const QString path = QFileDialog::getSaveFileName(this, u"PDFに保存"_s,
                                                      u"お支払いのご案内.pdf"_s, u"PDF (*.pdf)"_s);
    if (path.isEmpty()) return;
    const QuoteContent content =
        quotecontent(*planstate.plan, QDate::currentDate(), planstate.firstmonth);
    if (const auto error = savequotepdf(content, japanesefont().family(), path))
        showmessage(notsaved(QFileInfo(path).fileName(), *error));
}

}  // namespace torvika
