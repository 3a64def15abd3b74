/*
 * Qt Test cases for the settings dialog. Each case opens the dialog through runstatusdialog inside
 * whiledialogopen and drives it from the act callback while the dialog's own modal loop runs. init
 * supplies a fresh temporary working directory and a shown parent window. The cases check the
 * dialog's layout and texts, and that Enter on OK stores the shown choice both in the in-effect
 * Settings and in the settings file. They also check that every way of cancelling leaves both
 * untouched, that a write-protected file yields one message per failing step over the still-open
 * dialog, and how keyboard focus moves.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <memory>

#include "settings.h"
#include "settings_dialogdriver.h"
#include "settings_testsupport.h"
#include "statusdialog.h"

namespace torvika {
namespace {

// Captions of the three rounding options, indexed like the radio buttons 計算処理選択_0 to 計算処理選択_2;
// each caption is also the object name of the QLabel that shows it.
const QStringList roundcaptions = {QStringLiteral("切り捨て"), QStringLiteral("切り上げ"),
                                   QStringLiteral("四捨五入")};

template <typename T>
T* child(QWidget& parent, const QString& name) {
    // findChild searches all descendants and returns null when no object has the name, so names
    // here must match the dialog's exactly.
    return parent.findChild<T*>(name);
}

QRadioButton* option(QWidget& dialog, int index) {
    // Index 0 to 2 selects one of the rounding option radio buttons.
    return child<QRadioButton>(dialog, QStringLiteral("計算処理選択_%1").arg(index));
}

int checkedoption(QWidget& dialog) {
    // Returns the index of the first checked option, or -1 when none of the three is checked.
    for (int i = 0; i < 3; ++i) {
        if (option(dialog, i)->isChecked()) return i;
    }
    return -1;
}

// System message text for an errno value, decoded from the locale encoding so it compares equal to
// the message box texts that whiledialogopen collects.
QString systemtext(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

class StatusDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsItsControls();
    void formLoadShowsTheValuesAndOkStoresThem_data();
    void formLoadShowsTheValuesAndOkStoresThem();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void writeProtectedFileShowsEachFailureAndStillCloses();
    void tabLandsOnTheChosenOption();
    void listShowsAFocusFrame();

private:
    opening open(const std::function<void(QDialog&)>& act);

    // Recreated in init and dropped in cleanup, so each case starts in an empty working directory
    // with no settings file.
    std::unique_ptr<tempworkdir> dir;
    // The dialog's parent; it stays shown across cases and is the window the dialog must centre
    // on.
    QWidget mainwindow;
    Settings settings;  // in effect, as the main window holds them
};

void StatusDialogTest::init() {
    dir = std::make_unique<tempworkdir>();
    // Back to a default-constructed Settings, so a choice stored by one case's OK does not carry
    // into the next.
    settings = {};
    // A fixed geometry gives showsItsControls a known centre to compare the dialog's against.
    mainwindow.setGeometry(200, 150, 640, 480);
    mainwindow.show();
}

// Destroying tempworkdir leaves the directory and removes it, taking any settings file with it.
void StatusDialogTest::cleanup() { dir.reset(); }

// Opens the dialog as the Settings command does; OK puts the choice in effect.
opening StatusDialogTest::open(const std::function<void(QDialog&)>& act) {
    // The first callback blocks inside runstatusdialog until the dialog closes; the callback
    // handed to it replaces settings with the chosen ones and returns the new value.
    return whiledialogopen(
        [this] {
            runstatusdialog(&mainwindow, settings,
                            [this](Settings chosen) { return settings = chosen; });
        },
        act);
}

void StatusDialogTest::showsItsControls() {
    open([this](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("status"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("設定"));
        QVERIFY(dialog.isModal());
        QVERIFY(!(dialog.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.size(), QSize(306, 169));
        // The centres may differ by one pixel, since halving an odd width or height rounds.
        QVERIFY(qAbs(dialog.frameGeometry().center().x() -
                     mainwindow.frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(dialog.frameGeometry().center().y() -
                     mainwindow.frameGeometry().center().y()) <= 1);

        auto* rate = child<QGroupBox>(dialog, QStringLiteral("利息計算方式"));
        QCOMPARE(rate->title(), QStringLiteral("利息計算方式"));
        QCOMPARE(rate->toolTip(),
                 QStringLiteral("実質年率かアドオン率のどちらを用いるかを設定します"));
        // The item data is the value that ends up in ratemode: 0 for 実質年率 and 1 for アドオン.
        auto* list = child<QComboBox>(dialog, QStringLiteral("計算方式_c"));
        QVERIFY(!list->isEditable());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("実質年率"));
        QCOMPARE(list->itemText(1), QStringLiteral("アドオン"));
        QCOMPARE(list->itemData(0).toInt(), 0);
        QCOMPARE(list->itemData(1).toInt(), 1);

        auto* round = child<QGroupBox>(dialog, QStringLiteral("計算設定"));
        QCOMPARE(round->title(), QStringLiteral("円未満の処理"));
        QCOMPARE(round->toolTip(),
                 QStringLiteral("分割手数料を求めたときにでる円未満の処理方法の設定です"));
        for (int i = 0; i < 3; ++i) {
            // The radio buttons have no text of their own; the visible caption is a separate
            // QLabel, and the accessible name keeps each button identifiable.
            QCOMPARE(option(dialog, i)->parentWidget(), round);
            QVERIFY(option(dialog, i)->text().isEmpty());
            QCOMPARE(option(dialog, i)->toolTip(), round->toolTip());
            QCOMPARE(option(dialog, i)->accessibleName(), roundcaptions[i]);
            QCOMPARE(child<QLabel>(dialog, roundcaptions[i])->text(), roundcaptions[i]);
        }
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("OK"))->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("キャンセル"))->text(),
                 QStringLiteral("ｷｬﾝｾﾙ"));

        // Nothing is cut off: every control lies inside its parent and shows
        // its whole text.
        for (auto* w : dialog.findChildren<QWidget*>()) {
            // Hidden widgets are skipped, because their geometry is not on screen.
            if (!w->isVisible()) continue;
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                     qPrintable(w->objectName()));
            // A width below the minimum size hint would clip the widget's text.
            QVERIFY2(w->minimumSizeHint().width() <= w->width(), qPrintable(w->objectName()));
        }
    });
}

void StatusDialogTest::formLoadShowsTheValuesAndOkStoresThem_data() {
    // Each row gives the in-effect rate and round values, the list text and option index the
    // dialog should show, and the exact bytes OK must write. Out-of-range values show as the first
    // entry and the first option, so OK then writes zeros rather than the numbers that were in
    // effect.
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("hand-edited 5 shows 実質年率, 7 selects 切り捨て")
        << 5 << 7 << QStringLiteral("実質年率") << 0 << QByteArray(" 0 \r\n 0 \r\n");
    QTest::newRow("negative values show the defaults")
        << -1 << -1 << QStringLiteral("実質年率") << 0 << QByteArray(" 0 \r\n 0 \r\n");
    QTest::newRow("add-on and half up")
        << 1 << 2 << QStringLiteral("アドオン") << 2 << QByteArray(" 1 \r\n 2 \r\n");
    QTest::newRow("round up") << 0 << 1 << QStringLiteral("実質年率") << 1
                              << QByteArray(" 0 \r\n 1 \r\n");
}

// Enter presses OK, which stores what the dialog shows.
void StatusDialogTest::formLoadShowsTheValuesAndOkStoresThem() {
    QFETCH(int, rate);
    QFETCH(int, round);
    QFETCH(QString, shown);
    QFETCH(int, checked);
    QFETCH(QByteArray, file);
    // Settings holds 16-bit fields, so the int columns are narrowed explicitly.
    settings = {static_cast<std::int16_t>(rate), static_cast<std::int16_t>(round)};

    const opening o = open([&](QDialog& dialog) {
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("計算方式_c"))->currentText(), shown);
        QCOMPARE(checkedoption(dialog), checked);
        // Return goes to whichever widget has focus, or to the dialog itself when none has; either
        // way it must reach the default OK button.
        QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QTest::keyClick(focus, Qt::Key_Return);
    });
    // OK closed the dialog from within act, and a successful save showed no message box.
    QVERIFY(o.closedbyaction);
    QVERIFY(o.messages.isEmpty());
    QCOMPARE(settings.ratemode, shown == QStringLiteral("アドオン") ? 1 : 0);
    QCOMPARE(settings.roundmode, checked);
    // The comparison is byte-exact against the saved format: per line, a blank or minus, the
    // number, a blank and CRLF.
    QCOMPARE(QByteArray::fromStdString(readfile(settingsfilename)), file);
}

void StatusDialogTest::cancelChangesNothing_data() {
    // The three ways to close without OK: the キャンセル button, the Escape key, and a close request on
    // the window.
    QTest::addColumn<int>("way");
    QTest::newRow("キャンセル button") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
}

void StatusDialogTest::cancelChangesNothing() {
    QFETCH(int, way);
    // A file in a form the dialog never writes, so any save would show up as changed bytes.
    writefile(settingsfilename, "0,0\n");
    const opening o = open([&](QDialog& dialog) {
        // Both controls are changed first, so cancelling has a choice to discard.
        chooseaddonandhalfup(dialog);
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("計算方式_c"))->currentIndex(), 1);
        QCOMPARE(checkedoption(dialog), 2);
        if (way == 0) {
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("キャンセル")),
                              Qt::LeftButton);
        } else if (way == 1) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        } else {
            // Closing through the QWindow, as the title bar's close box does, rather than through
            // a QDialog method.
            dialog.windowHandle()->close();
        }
    });
    QVERIFY(o.closedbyaction);
    QCOMPARE(settings.ratemode, 0);
    QCOMPARE(settings.roundmode, 0);
    QCOMPARE(readfile(settingsfilename), std::string("0,0\n"));
}

void StatusDialogTest::writeProtectedFileShowsEachFailureAndStillCloses() {
    writefile(settingsfilename, " 0 \r\n 0 \r\n");
    // Read-only permissions make the save fail; runasordinaryuser keeps this true when the suite
    // starts as root.
    QCOMPARE(chmod(settingsfilename, 0444), 0);
    // While the messages stand, キャンセル is pressed: the dialog, keeping
    // the choice made, takes nothing more.
    QList<bool> refused;
    const opening o = open([&refused](QDialog& dialog) {
        chooseaddonandhalfup(dialog);
        QTimer cancel;
        // While a message box is the active modal window, this clicks キャンセル and presses Escape on
        // the dialog, then records whether the dialog is still visible; its 3 ms interval lets it
        // run before whiledialogopen's 10 ms timer accepts the box.
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
            child<QPushButton>(dialog, QStringLiteral("キャンセル"))->click();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            refused << dialog.isVisible();
        });
        cancel.start(3);
        // The click starts the save; each message box runs its own modal loop, inside which both
        // timers keep firing.
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    // At least one press happened while a box stood, and no press closed the dialog.
    QVERIFY(!refused.isEmpty());
    QVERIFY(!refused.contains(false));
    QVERIFY(o.closedbyaction);
    // The texts follow the save's steps in order: the first step is refused with EACCES, and the
    // two after it fail with EBADF.
    QCOMPARE(o.messages, QStringList({systemtext(EACCES), systemtext(EBADF), systemtext(EBADF)}));
    // Each failure is told while the dialog still stands, before it closes.
    QCOMPARE(o.over, QStringList(3, QStringLiteral("status")));
    // The choice still takes effect in memory even though the file kept its old bytes.
    QCOMPARE(settings.ratemode, 1);
    QCOMPARE(settings.roundmode, 2);
    QCOMPARE(readfile(settingsfilename), std::string(" 0 \r\n 0 \r\n"));
}

// Tab from the list goes to the chosen option, an arrow key chooses the next
// one, and Tab back from OK returns to the option now chosen.
void StatusDialogTest::tabLandsOnTheChosenOption() {
    // Round mode 2 makes the third option the checked one when the dialog opens.
    settings = {0, 2};
    open([](QDialog& dialog) {
        // Key events move focus only once the dialog window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* list = child<QComboBox>(dialog, QStringLiteral("計算方式_c"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), option(dialog, 2));
        // Up moves focus to the previous option in the exclusive group and checks it.
        QTest::keyClick(option(dialog, 2), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), option(dialog, 1));
        QVERIFY(option(dialog, 1)->isChecked());
        QTest::keyClick(option(dialog, 1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(dialog, QStringLiteral("OK")));
        // Backtab must land on option 1, which is now checked, rather than on option 2, the last
        // button in the group.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), option(dialog, 1));
    });
}

// Reached by the keyboard, as a user who tabs through the dialog does.
void StatusDialogTest::listShowsAFocusFrame() {
    open([](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* list = child<QComboBox>(dialog, QStringLiteral("計算方式_c"));
        while (!list->hasFocus()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QImage focused = list->grab().toImage();
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        // The grab with focus must differ from the one without, which shows the frame is actually
        // drawn.
        QVERIFY(list->grab().toImage() != focused);
    });
}

}  // namespace torvika

int main(int argc, char** argv) {
    // Drops root, sets up a private runtime directory and the application font, then runs the test
    // object's slots.
    return torvika::runsettingstest<torvika::StatusDialogTest>(argc, argv);
}

#include "settings_dialog_test.moc"
