#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "mainwindow.h"
#include "settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvika::MainWindow window;
    torvika::loadsettings();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    window.activateWindow();
    return app.exec();
}
