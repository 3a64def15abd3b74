#include "planwindow.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>

namespace torvika {

PlanWindow::PlanWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void PlanWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlanWindow::hideEvent(QHideEvent* event) {
    handbackkeyboard(*this, *event);
    QWidget::hideEvent(event);
}

// Minimised by the system, the window keeps its place in the order of
// windows; the system chooses the next one.
void handbackkeyboard(QWidget& closing, const QHideEvent& event) {
    QWidget* active = QApplication::activeWindow();
    if (event.spontaneous() || !closing.parentWidget() || (active && active != &closing)) return;
    closing.parentWidget()->activateWindow();
}

QSize openingsize(const QWidget& window, QSize wanted) {
    const QWidget* main = window.parentWidget();
    const QSize frame = main ? main->frameGeometry().size() - main->size() : QSize();
    return wanted.boundedTo(window.screen()->availableGeometry().size() - frame);
}

}  // namespace torvika
