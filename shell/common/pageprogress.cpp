#include "pageprogress.h"

#include <QProgressDialog>
#include <algorithm>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

constexpr int showafterms = 500;

}  // namespace

PageProgress::PageProgress(QWidget* parent, bool stoppable) : parent(parent), stoppable(stoppable) {
    started.start();
}

PageProgress::~PageProgress() = default;

std::function<bool(int, int)> PageProgress::pagedone() {
    return [this](int done, int total) { return pagepainted(done, total); };
}

// The box is made on the first page, counting the time the pages took to lay
// out; from then on it shows itself as soon as the rest looks long. Modal to
// the whole program, so that nothing else starts meanwhile, it lets the
// windows repaint and be moved each time it is told of a page.
bool PageProgress::pagepainted(int done, int total) {
    if (!dialog) {
        dialog = std::make_unique<QProgressDialog>(u"ページを作成しています…"_s,
                                                   stoppable ? u"キャンセル"_s : QString(), 0,
                                                   total, parent);
        dialog->setObjectName(u"pageprogress"_s);
        dialog->setWindowTitle(u"Torvika"_s);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(std::max(0, showafterms - static_cast<int>(started.elapsed())));
        dialog->setValue(0);
        // Esc reaches the box itself when its cancel shortcut does not
        // (before the window system has made it the active window).
        if (stoppable)
            QObject::connect(dialog.get(), &QDialog::rejected, dialog.get(),
                             &QProgressDialog::cancel);
    }
    dialog->setLabelText(u"ページを作成しています… %1 / %2"_s.arg(done).arg(total));
    dialog->setValue(done);
    return !stoppable || !dialog->wasCanceled();
}

}  // namespace torvika
