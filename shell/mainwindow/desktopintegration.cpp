#include "desktopintegration.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QIcon appicon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(u":/icons/%1x%1/apps/%2.png"_s.arg(size).arg(QLatin1StringView(desktopid)),
                     QSize(size, size));
    }
    return icon;
}

// Every caption of the window is Japanese whatever the session's language, so
// the toolkit's texts (a text box's context menu) follow the window, not the
// session. Without the translations installed they stay English.
void loadtoolkittexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void integratedesktop(QApplication& app) {
    QGuiApplication::setDesktopFileName(QLatin1StringView(desktopid));
    QApplication::setWindowIcon(appicon());
    loadtoolkittexts(app);
}

}  // namespace torvika
