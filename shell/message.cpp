#include <QMessageBox>

#include "mainwindow.h"

namespace torvika {

using namespace Qt::StringLiterals;

// A modal box with one OK button, no icon and the application's title.
// Messages separate their lines with a single CR, which a label would draw
// as a space, so the lines are broken with LF for display.
void MainWindow::showmessage(const QString& text) {
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, u"Torvika"_s, shown, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace torvika
