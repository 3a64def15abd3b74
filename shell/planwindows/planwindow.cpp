#include "planwindow.h"

#include <QKeyEvent>

namespace torvika {

PlanWindow::PlanWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void PlanWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace torvika
