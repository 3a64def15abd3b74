/*
 * A top-level window that closes on a bare Esc; any other key goes on to QWidget.
 */
#include "sidewindow.h"

#include <QKeyEvent>

namespace torvika {

SideWindow::SideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void SideWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace torvika
