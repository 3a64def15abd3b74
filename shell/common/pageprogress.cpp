#include "pageprogress.h"

#include <QCloseEvent>
#include <QProgressDialog>
#include <algorithm>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

constexpr int showafterms = 500;

// Pages that cannot be stopped halfway (on their way to the printer) keep
// their box to the last page: Esc and the close box do nothing, so that no
// other command starts meanwhile. Pages that can be stopped stop on Esc even
// before the window system has made the box the active window, when its
// cancel shortcut does not yet reach it.
class PagesBox : public QProgressDialog {
public:
    PagesBox(bool stoppable, int total, QWidget* parent)
        : QProgressDialog(u"ページを作成しています…"_s, stoppable ? u"キャンセル"_s : QString(), 0,
                          total, parent),
          stoppable(stoppable) {
        if (stoppable) connect(this, &QDialog::rejected, this, &QProgressDialog::cancel);
    }

    void reject() override {
        if (stoppable) QProgressDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (stoppable)
            QProgressDialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool stoppable;
};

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
        dialog = std::make_unique<PagesBox>(stoppable, total, parent);
        dialog->setObjectName(u"pageprogress"_s);
        dialog->setWindowTitle(u"Torvika"_s);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(std::max(0, showafterms - static_cast<int>(started.elapsed())));
        dialog->setValue(0);
    }
    dialog->setLabelText(u"ページを作成しています… %1 / %2"_s.arg(done).arg(total));
    dialog->setValue(done);
    return !stoppable || !dialog->wasCanceled();
}

}  // namespace torvika
