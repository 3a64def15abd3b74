#include "quoteprint.h"

#include <QAction>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

namespace {

// The preview's commands come without keys, and its toolbar takes no
// keyboard focus: from the keyboard alone it could not even print. They get
// the usual keys, found by the captions the toolkit gives them. (Zooming
// answers only the toolbar's buttons, not its commands; the zoom box is a Tab
// away.)
void givekeys(QPrintPreviewDialog& preview) {
    const std::pair<const char*, QKeySequence> keys[] = {
        {"Print", QKeySequence::Print},
        {"Next page", QKeySequence(Qt::Key_PageDown)},
        {"Previous page", QKeySequence(Qt::Key_PageUp)},
        {"First page", QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {"Last page", QKeySequence(Qt::CTRL | Qt::Key_End)},
    };
    for (QAction* action : preview.findChildren<QAction*>())
        for (const auto& [caption, key] : keys)
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", caption))
                action->setShortcut(key);
}

}  // namespace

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
    givekeys(preview);
    preview.exec();
}
