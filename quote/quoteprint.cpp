#include "quoteprint.h"

#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

// The preview records its pages as pictures; anything else is the printer
// itself. Once painting has begun there, the printer's driver sends the job
// whenever the painting ends, so that painting is never stopped part way.
extern "C" Q_DECL_EXPORT void torvika_previewpages(const QPageLayout& layout, const QString& title,
                                                   const torvika::PaintPages& paint,
                                                   QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&paint, &preview](QPrinter* target) {
            const bool printing = target->paintEngine()->type() != QPaintEngine::Picture;
            if (!paint(*target, printing))
                QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
        });
    preview.exec();
}
