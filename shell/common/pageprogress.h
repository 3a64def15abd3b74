#pragma once

#include <QElapsedTimer>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace torvika {

// How far the painting of a document's pages has come, told to the user in
// a progress box over parent once the work looks like taking more than half
// a second from this object's making: pages done of the total, with
// キャンセル (or Esc) to stop when stoppable. The box is made only when first
// told, and while it shows the windows keep repainting.
class PageProgress {
public:
    PageProgress(QWidget* parent, bool stoppable);
    ~PageProgress();
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    // Told of each page painted, of the total, and with none done while the
    // pages are laid out: false once the user has cancelled.
    std::function<bool(int done, int total)> pagedone();

private:
    bool pagepainted(int done, int total);
    void layingout();

    QWidget* parent;
    bool stoppable;
    QElapsedTimer started;
    std::unique_ptr<QProgressDialog> dialog;
};

}  // namespace torvika
