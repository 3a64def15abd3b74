#include <QApplication>
#include <QStyle>
#include <csignal>

#include "desktopintegration.h"
#include "fontstart.h"
#include "mainwindow.h"
#include "pngstyle.h"
#include "settings.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    // Past a file-size limit a write must fail with its error, shown to the
    // user, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    torvika::startfontconfig();
    QApplication app(argc, argv);
    // The per-user configuration: torvika/torvika.conf in the desktop's
    // configuration folder.
    QCoreApplication::setOrganizationName(u"torvika"_s);
    QCoreApplication::setApplicationName(u"torvika"_s);
    // For the whole program, not only the main window: a text box lays out its
    // empty text in the default font before it takes the window's, and that
    // font's fallback search would be the only one made.
    QApplication::setFont(torvika::japanesefont());
    // Before the first widget, which would make the desktop's style.
    QApplication::setStyle(new torvika::PngStyle);
    torvika::MainWindow window(torvika::loadsettings());
    torvika::integratedesktop(app, window);
    torvika::placecentred(window);
    window.show();
    window.activateWindow();
    return app.exec();
}
