#include "quoteprint.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

namespace {

// The toolbar's page number and zoom boxes would take Ctrl+Home and Ctrl+End
// as the start and end of their own text; in the preview they turn the pages,
// wherever the keyboard is.
class PageKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::ControlModifier ||
            (key->key() != Qt::Key_Home && key->key() != Qt::Key_End))
            return false;
        key->ignore();  // not the box's: the shortcut takes it
        return true;
    }
};

// The preview's commands come without keys, and its toolbar takes no
// keyboard focus: from the keyboard alone it could not even print. They get
// the usual keys, found by the captions the toolkit gives them. (Zooming
// answers only the toolbar's buttons, not its commands; the zoom box is
// reached with Tab.)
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
    auto* pagekeys = new PageKeys(&preview);
    // The zoom box is a combo box, which has the keyboard for its text.
    for (QLineEdit* box : preview.findChildren<QLineEdit*>()) box->installEventFilter(pagekeys);
    for (QComboBox* box : preview.findChildren<QComboBox*>()) box->installEventFilter(pagekeys);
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
