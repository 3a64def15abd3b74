#include "pageprogress.h"

#include <QCloseEvent>
#include <QCoreApplication>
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

// The box is made when it is first told, counting the time since this object
// was made; from then on it shows itself as soon as the rest looks long. Modal
// to the whole program, so that nothing else starts meanwhile, it lets the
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
    if (done > 0)
        dialog->setValue(done);
    else if (!dialog->wasCanceled())
        layingout();
    return !stoppable || !dialog->wasCanceled();
}

// While the pages are laid out none is done, which the box does not count as
// progress: it is shown here once the half second is up. Only from then on do
// the windows repaint meanwhile, since the modal box is what keeps every other
// command from starting in the middle.
void PageProgress::layingout() {
    if (!dialog->isVisible() && started.elapsed() >= showafterms) dialog->show();
    if (dialog->isVisible()) QCoreApplication::processEvents();
}

}  // namespace torvika
