#include "desktopintegration.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include "pngpicture.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QIcon appicon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(
            pngpicture(u":/icons/%1x%1/apps/%2.png"_s.arg(size).arg(QLatin1StringView(desktopid))));
    }
    return icon;
}

// Decoding the icon's six sizes, the largest 256 pixels square, costs the
// start about as much as all the window's widgets; the title bar and the
// task bar show it a moment later instead, once the window has painted.
class IconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the frame being painted reaches the screen first.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(appicon());
                deleteLater();
            });
        }
        return false;
    }
};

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

void integratedesktop(QApplication& app, QWidget& window) {
    QGuiApplication::setDesktopFileName(QLatin1StringView(desktopid));
    window.installEventFilter(new IconAfterFirstFrame(&app));
    loadtoolkittexts(app);
}

}  // namespace torvika
