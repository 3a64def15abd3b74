// The program as the desktop sees it: its identity, its icon, the toolkit's
// texts and the hints its input boxes give to input methods.
#include "desktopintegration.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <memory>

#include "mainwindow.h"

using namespace Qt::StringLiterals;

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { torvika::integratedesktop(*qApp, window); }

    // Centred, unless larger than the screen: then its top left corner is
    // the screen's, so that its menus can be reached.
    void windowisplacedwithinthescreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget small, tall;
        small.resize(200, 100);
        tall.resize(200, screen.height() + 300);
        torvika::placecentred(small);
        torvika::placecentred(tall);
        QCOMPARE(small.geometry().center(), screen.center());
        QCOMPARE(tall.geometry().top(), screen.top());
    }

    void desktopnamenamestheinstalledentry() {
        const QString name = QGuiApplication::desktopFileName();
        QCOMPARE(name, u"example.torvika.Torvika"_s);
        QVERIFY2(QFile::exists(QStringLiteral(TORVIKA_DATA "/") + name + u".desktop"_s),
                 "no desktop entry of that name is installed");
    }

    // Set once the window has painted its first frame, for it and every
    // window after it.
    void windowiconcomesineverythemesize() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.windowIcon().isNull());
        for (const QIcon& icon : {window.windowIcon(), QApplication::windowIcon()}) {
            const auto sizes = icon.availableSizes();
            for (int size : {16, 32, 48, 64, 128, 256}) {
                QVERIFY2(sizes.contains(QSize(size, size)),
                         qPrintable(u"missing %1 px"_s.arg(size)));
            }
        }
    }

    // The test runs in the C locale: the texts are Japanese regardless.
    void textboxmenuisjapanese() {
        QLineEdit field(u"12,000"_s);
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const auto* action : menu->actions()) {
            texts << action->text().section(u'\t', 0, 0);
        }
        QVERIFY2(texts.contains(u"コピー(&C)"_s), qPrintable(texts.join(u" | "_s)));
        QVERIFY2(texts.contains(u"貼り付け(&P)"_s), qPrintable(texts.join(u" | "_s)));
    }

    // The calendar of 契約日 and the file dialogs' dates name months and days
    // as the rest of the window does, in the C locale too.
    void calendarisjapanese() {
        QCalendarWidget calendar;
        QCOMPARE(calendar.locale().monthName(12), u"12月"_s);
        QCOMPARE(calendar.locale().dayName(1, QLocale::ShortFormat), u"月"_s);
        QCOMPARE(calendar.firstDayOfWeek(), Qt::Sunday);
    }

    void inputboxesprefernumbers() {
        torvika::MainWindow window;
        int inputs = 0;
        for (const auto* field : window.findChildren<QLineEdit*>()) {
            const bool input = field->objectName().endsWith(u"_t"_s);
            inputs += input;
            QCOMPARE(field->inputMethodHints(), input ? Qt::ImhPreferNumbers : Qt::ImhNone);
        }
        QCOMPARE(inputs, 7);
    }

private:
    torvika::MainWindow window;
};

QTEST_MAIN(DesktopIntegrationTest)
#include "desktopintegration_test.moc"
