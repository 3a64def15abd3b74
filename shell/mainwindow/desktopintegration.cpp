#include "desktopintegration.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "pngpicture.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The icon in the sizes a desktop theme asks for, each decoded from its
// compiled-in PNG only when asked for and not kept: the desktop takes every
// size once, when the icon is set, and the largest alone is 256 KiB of pixels.
class AppIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize best = bestsize(size);
        const QPixmap picture = pngpicture(
            u":/icons/%1x%1/apps/%2.png"_s.arg(best.width()).arg(QLatin1StringView(desktopid)));
        if (best == size) return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize best = bestsize(size);
        return best.width() <= size.width() && best.height() <= size.height()
                   ? best
                   : best.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> list;
        for (int side : sides) list << QSize(side, side);
        return list;
    }

    QIconEngine* clone() const override { return new AppIconEngine; }

private:
    static constexpr int sides[] = {16, 32, 48, 64, 128, 256};

    // The smallest size at least as large as asked, or the largest.
    static QSize bestsize(const QSize& size) {
        for (int side : sides)
            if (side >= size.width() && side >= size.height()) return {side, side};
        return {sides[std::size(sides) - 1], sides[std::size(sides) - 1]};
    }
};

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
                QApplication::setWindowIcon(QIcon(new AppIconEngine));
                deleteLater();
            });
        }
        return false;
    }
};

// Every caption of the window is Japanese whatever the session's language, so
// the toolkit's texts (a text box's context menu) follow the window, not the
// session, and so do the names of months and days (the calendar of 契約日,
// the dates of the file dialogs). Without the translations installed the
// texts stay English.
void loadtoolkittexts(QApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (translator->load(japanese, u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void placecentred(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen);
    place.moveTopLeft({std::max(place.left(), screen.left()), std::max(place.top(), screen.top())});
    window.setGeometry(place);
}

void integratedesktop(QApplication& app, QWidget& window) {
    QGuiApplication::setDesktopFileName(QLatin1StringView(desktopid));
    window.installEventFilter(new IconAfterFirstFrame(&app));
    loadtoolkittexts(app);
}

}  // namespace torvika
