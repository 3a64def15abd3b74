#include <QDate>

#include "mainwindow.h"
#include "pageprogress.h"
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
        quotecontent(*planstate.plan, QDate::currentDate(), firstmonth(planstate.terms));
    const QString family = japanesefont().family();
    std::get<PreviewPages>(preview)(
        quotepagelayout(), quotetitle(),
        [&](QPagedPaintDevice& device, bool printing) {
            PageProgress progress(this, !printing);
            return paintquote(content, family, device, progress.pagedone()) > 0;
        },
        this);
}

// The quote is made once the user has chosen where it goes.
void MainWindow::savequote() {
    if (!needplan()) return;
    savebytes(this, u"PDFに保存"_s, u"お支払いのご案内.pdf"_s, u"PDF (*.pdf)"_s,
              [this]() -> std::optional<std::string> {
                  PageProgress progress(this, true);
                  const QuoteContent content = quotecontent(*planstate.plan, QDate::currentDate(),
                                                            firstmonth(planstate.terms));
                  const auto pdf =
                      quotepdfbytes(content, japanesefont().family(), progress.pagedone());
                  if (!pdf) return std::nullopt;
                  return pdf->toStdString();
              });
}

}  // namespace torvika
