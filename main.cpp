#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "desktopintegration.h"
#include "mainwindow.h"
#include "settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvika::integratedesktop(app);
    torvika::MainWindow window;
    torvika::hintnumericinput(window);
    torvika::loadsettings();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    window.activateWindow();
    return app.exec();
}
