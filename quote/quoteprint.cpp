#include "quoteprint.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "quotepages.h"

namespace torvika {

void previewquote(const QuoteContent& content, const QString& family, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(quotepagelayout());
    printer.setDocName(quotetitle());
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { paintquote(content, family, *target); });
    preview.exec();
}

}  // namespace torvika
