#include <QDate>

#include "mainwindow.h"
#include "pageprogress.h"
#include "printmodule.h"
#include "quotecontent.h"
#include "quotefieldsdialog.h"
#include "quotepages.h"
#include "quotepdf.h"
#include "savebytes.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The quote states the plan the sheet shows, under the terms it was computed
// with; before a calculation, after New and after a rejection there is none
// to hand over. 見積書の項目 is asked first: キャンセル there prints and saves
// nothing.

std::optional<QuoteFields> MainWindow::askquotefields() {
    if (!needplan()) return std::nullopt;
    return askfields();
}

std::optional<QuoteFields> MainWindow::askfields() {
    if (!quotefields) quotefields = new QuoteFieldsDialog(this);
    const auto fields = quotefields->ask();
    // This window takes the keyboard again, also where no window manager
    // hands it back.
    activateWindow();
    return fields;
}

void MainWindow::printquote() {
    const auto fields = askquotefields();
    if (!fields) return;
    const Plan plan = *planstate.plan;
    const QString family = japanesefont().family();
    // Made on the first painting, so that for a long schedule the progress
    // box counts it in the wait, as it does for the PDF.
    std::optional<QuoteContent> content;
    showpreview(this, quotepagelayout(), quotetitle(),
                [&](QPagedPaintDevice& device, bool printing) {
                    PageProgress progress(this, !printing);
                    if (!content) content = quotecontent(plan, *fields, QDate::currentDate());
                    return paintquote(*content, family, device, progress.pagedone()) > 0;
                });
}

// The quote is made once the user has chosen where it goes.
void MainWindow::savequote() {
    const auto fields = askquotefields();
    if (!fields) return;
    savebytes(this, u"PDFに保存"_s, u"お支払いのご案内.pdf"_s, u"PDF (*.pdf)"_s,
              [this, &fields]() -> std::optional<std::string> {
                  PageProgress progress(this, true);
                  const QuoteContent content =
                      quotecontent(*planstate.plan, *fields, QDate::currentDate());
                  const auto pdf =
                      quotepdfbytes(content, japanesefont().family(), progress.pagedone());
                  if (!pdf) return std::nullopt;
                  return pdf->toStdString();
              });
}

}  // namespace torvika
