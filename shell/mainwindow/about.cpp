/*
 * The About command beeps, then shows the program's version, purpose and contact lines as one
 * message.
 */
#include <QApplication>

#include "mainwindow.h"

namespace torvika {

using namespace Qt::StringLiterals;

void MainWindow::about() {
    QApplication::beep();
    showmessage(
        u"Torvika Ver.2.00\r"
        u"分割払い計算ソフトウェア\r"
        u"\r"
        u"Torvika 開発チーム\r"
        u"\r"
        u"https://torvika.example/\r"
        u"support@torvika.example"_s);
}

}  // namespace torvika
