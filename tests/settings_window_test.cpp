/*
 * Qt Test cases for settings as seen from the main window. Start-up loads the file and builds the
 * window, the mnusettei action opens the dialog through whiledialogopen, and the checks read the
 * label, the two status bar panels and the calculated fee. One case runs with a writable and with
 * a write-protected file and restarts the window to see what was saved. The other checks that
 * changing modes recomputes the shown plan from the inputs that produced it.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include "mainwindow.h"
#include "report.h"
#include "settings.h"
#include "settings_dialogdriver.h"
#include "settings_testsupport.h"

namespace torvika {
namespace {

struct indicators {
    QString label, ratepanel, roundpanel;
};

indicators shown(QWidget& window) {
    // Returns the three mode texts in the order of the fields of indicators.
    auto text = [&](const QString& name) { return window.findChild<QLabel*>(name)->text(); };
    return {text(QStringLiteral("利率計算方式")), text(QStringLiteral("ステータスバー_1")),
            text(QStringLiteral("ステータスバー_2"))};
}

// The full-width spaces are part of the expected panel texts.
const indicators defaults = {QStringLiteral("(実質年率)"),
                             QStringLiteral("利率計算方式    実質年率　"),
                             QStringLiteral("円未満処理　　切り捨て　")};
const indicators addonhalfup = {QStringLiteral("(アドオン)"),
                                QStringLiteral("利率計算方式    アドオン　"),
                                QStringLiteral("円未満処理　　四捨五入　")};

void compare(const indicators& actual, const indicators& expected) {
    QCOMPARE(actual.label, expected.label);
    QCOMPARE(actual.ratepanel, expected.ratepanel);
    QCOMPARE(actual.roundpanel, expected.roundpanel);
}

// Start-up as the program does it: settings first, then the window.
std::unique_ptr<MainWindow> startup() {
    // The settings are read before the window is constructed from them.
    auto window = std::make_unique<MainWindow>(loadsettings());
    window->show();
    window->activateWindow();
    return window;
}

QString systemtext(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

class SettingsInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chosenModesShowAtOnceAndDriveTheNextCalculation_data();
    void chosenModesShowAtOnceAndDriveTheNextCalculation();
    void sheetFollowsTheChosenModes();

private:
    std::unique_ptr<tempworkdir> dir;
};

void SettingsInWindowTest::init() { dir = std::make_unique<tempworkdir>(); }

void SettingsInWindowTest::cleanup() { dir.reset(); }

void SettingsInWindowTest::chosenModesShowAtOnceAndDriveTheNextCalculation_data() {
    QTest::addColumn<bool>("writeprotected");
    QTest::newRow("file written") << false;
    QTest::newRow("write-protected file") << true;
}

void SettingsInWindowTest::chosenModesShowAtOnceAndDriveTheNextCalculation() {
    QFETCH(bool, writeprotected);
    // Only the write-protected row has a file; in the other row the first start finds none.
    if (writeprotected) {
        writefile(settingsfilename, " 0 \r\n 0 \r\n");
        QCOMPARE(chmod(settingsfilename, 0444), 0);
    }
    auto window = startup();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    compare(shown(*window), defaults);

    auto* settei = window->findChild<QAction*>(QStringLiteral("mnusettei"));
    const opening o = whiledialogopen(
        [&] { settei->trigger(); },
        [](QDialog& dialog) {
            chooseaddonandhalfup(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        });
    QVERIFY(o.closedbyaction);
    // The same three failure texts the dialog test expects, each shown over the dialog named
    // status.
    const QStringList failures = {systemtext(EACCES), systemtext(EBADF), systemtext(EBADF)};
    QCOMPARE(o.messages, writeprotected ? failures : QStringList());
    // Every box, if any, stood over the still-open dialog.
    QCOMPARE(o.over, QStringList(int(o.messages.size()), QStringLiteral("status")));
    // The window shows the new modes even when saving failed.
    compare(shown(*window), addonhalfup);
    // The main window must be active again after the dialog closes.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // 98,765 yen at 12.5 %: effective rate 5,746 yen, add-on 12,345.625
    // truncated 12,345, rounded half up 12,346.
    auto field = [&](const char* name) {
        return window->findChild<QLineEdit*>(QString::fromUtf8(name));
    };
    field("商品代金_t")->setText(QStringLiteral("98765"));
    // A down payment of 0 makes the whole price the financed amount.
    field("頭金_t")->setText(QStringLiteral("0"));
    field("利率_t")->setText(QStringLiteral("12.5"));
    field("支払い回数_t")->setText(QStringLiteral("10"));
    field("商品代金_t")->setFocus();
    // Ctrl+A in the price field is what starts the calculation in these tests.
    QTest::keyClick(field("商品代金_t"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field("分割手数料結果")->text(), QStringLiteral("12,346"));

    // A restart reads back what was saved; the write-protected file kept the
    // old values.
    window.reset();
    window = startup();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // After the restart, the write-protected row shows the defaults again, and the written row
    // shows the saved modes.
    compare(shown(*window), writeprotected ? defaults : addonhalfup);
}

// The plan on the sheet is recomputed from the inputs that produced it, not
// from what the fields hold now, and no report is written.
void SettingsInWindowTest::sheetFollowsTheChosenModes() {
    auto window = startup();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto field = [&](const char* name) {
        return window->findChild<QLineEdit*>(QString::fromUtf8(name));
    };
    field("商品代金_t")->setText(QStringLiteral("98765"));
    field("利率_t")->setText(QStringLiteral("12.5"));
    field("支払い回数_t")->setText(QStringLiteral("10"));
    QTest::keyClick(field("商品代金_t"), Qt::Key_A, Qt::ControlModifier);
    // Before any change, the default effective-rate mode gives 5,746.
    QCOMPARE(field("分割手数料結果")->text(), QStringLiteral("5,746"));
    // Changing the price field afterwards must not affect the recomputation.
    field("商品代金_t")->setText(QStringLiteral("1"));

    const opening o = whiledialogopen(
        [&] { window->findChild<QAction*>(QStringLiteral("mnusettei"))->trigger(); },
        [](QDialog& dialog) {
            chooseaddonandhalfup(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        });
    QVERIFY(o.messages.isEmpty());
    // 12,346 is the add-on, half-up fee for the original 98,765 yen, not for the field's new value
    // of 1.
    QCOMPARE(field("分割手数料結果")->text(), QStringLiteral("12,346"));
    QCOMPARE(field("商品代金結果")->text(), QStringLiteral("98,765"));
    QCOMPARE(field("利率結果")->text(), QStringLiteral("12.5"));
    // The recomputation must not write the report file.
    QVERIFY(!QFileInfo::exists(QString::fromUtf8(reportfilename)));
}

}  // namespace torvika

int main(int argc, char** argv) {
    // Runs this suite with the same setup as the dialog test: no root, a private runtime directory
    // and the application font.
    return torvika::runsettingstest<torvika::SettingsInWindowTest>(argc, argv);
}

#include "settings_window_test.moc"
