/*
 * Drives the main window through QtTest the way a user would: keystrokes into the seven inputs,
 * Ctrl+A or Ctrl+S, clicks on toolbar positions and menu actions. Results are read back as a
 * Sheet, a map from each result field's object name to its text, and compared whole. init builds a
 * fresh ShownWindow for each test and cleanup destroys it, so every test gets its own current
 * folder. A calc.txt found there was written by that test alone. Message boxes are answered by
 * Modals and checked afterwards through its shown list.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "figures.h"
#include "mainwindow.h"
#include "report.h"
#include "settings.h"
#include "shell_testsupport.h"
#include "testfiles.h"

using namespace Qt::StringLiterals;

namespace {

using torvika::inputnames;
using torvika::Shown;
using torvika::ShownWindow;

// The result fields' object names, in the order of planfigures; they are the keys sheet() reads.
const QStringList resultnames = [] {
    QStringList names;
    for (const auto& figure : torvika::planfigures) names << QString::fromUtf8(figure.name);
    return names;
}();

using Sheet = std::map<QString, QString>;

// The first worked example: effective annual rate, truncate.
const QStringList example = {u"100000"_s, u"10000"_s,  u"0"_s,     u"15"_s,
                             u"12"_s,     u"200000"_s, u"400000"_s};

// The expected results of example with rate mode 0 and rounding mode 0. An empty QString marks a
// field the calculation leaves blank, here the bonus addition when no bonus was given.
const Sheet examplesheet = {{u"商品代金結果"_s, u"100,000"_s},
                            {u"頭金結果"_s, u"10,000"_s},
                            {u"残金結果"_s, u"90,000"_s},
                            {u"分割手数料結果"_s, u"7,478"_s},
                            {u"支払総額結果"_s, u"107,478"_s},
                            {u"分割支払金合計結果"_s, u"97,478"_s},
                            {u"分割支払金1結果"_s, u"8,378"_s},
                            {u"分割支払金2結果"_s, u"8,100"_s},
                            {u"ボーナス併用回数結果"_s, u"0"_s},
                            {u"ボーナス月加算結果"_s, QString()},
                            {u"回数"_s, u"11"_s},
                            {u"利率結果"_s, u"8.31"_s},
                            {u"年間支払額結果"_s, u"97,478"_s},
                            {u"月平均支払額結果"_s, u"8,123"_s},
                            {u"平均支払割合結果"_s, u"3"_s},
                            {u"平均月収結果"_s, u"266,667"_s},
                            {u"年収結果"_s, u"3,200,000"_s}};

// Whether the box shows its whole text: the text, its margins and the
// cursor within the contents inside the frame, in the font the box draws.
bool fits(const QLineEdit* box) {
    // Builds the style option the line edit itself draws with, so the style returns the same
    // contents rectangle it uses on screen.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // For example, text 40 pixels wide needs a contents rectangle at least 45 pixels wide: 2
    // pixels of margin on each side and 1 for the cursor.
    return QFontMetrics(box->font()).horizontalAdvance(box->text()) + 2 * 2 + 1 <= contents.width();
}

// The name goes through toStdString, which encodes it as UTF-8.
QByteArray readfile(const QString& name) {
    return QByteArray::fromStdString(torvika::readfile(name.toStdString()));
}

}  // namespace

// QTest data columns can hold Sheet only once it is registered as a metatype.
Q_DECLARE_METATYPE(Sheet)

class ShellWindow : public QObject {
    Q_OBJECT

private:
    // Created in init and reset in cleanup, so no window, folder or Modals state carries over from
    // one test to the next.
    std::unique_ptr<ShownWindow> app;

    QLabel* label(const QString& name) { return app->window->findChild<QLabel*>(name); }
    QAction* action(const QString& name) { return app->window->findChild<QAction*>(name); }

    // Types the seven inputs from the first field on, moving on with Tab.
    void typeinputs(const QStringList& values) {
        app->field(inputnames[0])->setFocus();
        for (const auto& v : values) {
            // Each value goes to whichever widget has focus, so the tab order decides which field
            // gets which value. If the order is wrong, the sheet comparisons fail.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClicks(focused, v);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }

    // End followed by Shift+Home selects the field's whole text, so the typed text replaces it
    // instead of adding to it.
    void retype(const QString& name, const QString& text) {
        QLineEdit* f = app->field(name);
        f->setFocus();
        QTest::keyClick(f, Qt::Key_End);
        QTest::keyClick(f, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(f, text);
    }

    // Ctrl+A or Ctrl+S pressed with the cursor in a field.
    void press(const QString& name, Qt::Key key) {
        // Focus is set first so the shortcut fires with the cursor in that field, which is the
        // case these tests cover.
        app->field(name)->setFocus();
        QTest::keyClick(app->field(name), key, Qt::ControlModifier);
    }

    // Reads every result field; comparing whole maps also fails on a key that is missing or extra.
    Sheet sheet() {
        Sheet s;
        for (const auto& name : resultnames) s[name] = app->field(name)->text();
        return s;
    }

    // position counts from 1 and includes separators, matching the toolbar's action list. The
    // click lands in the centre of the widget drawn for that action.
    void clicktoolbar(int position) {
        auto* toolbar = app->window->findChild<QToolBar*>(u"Toolbar1"_s);
        QWidget* w = toolbar->widgetForAction(toolbar->actions().at(position - 1));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>();
        // Focus and keyboard tests depend on the window being active before they start.
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    void opensWithCursorInPriceAndTabsThroughInputsInOrder() {
        QCOMPARE(QApplication::focusWidget(), app->field(u"商品代金_t"_s));
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Seven Tabs visit eight widgets: from the price input through the remaining six inputs,
        // then on to the first result field.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, inputnames + QStringList{u"商品代金結果"_s});
    }

    void calculateFillsAllSeventeenFields_data() {
        // ratemode and roundmode go through applysettings before anything is typed.
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("ratemode");
        QTest::addColumn<int>("roundmode");
        QTest::addColumn<Sheet>("expected");
        QTest::newRow("effective rate; no bonus shows 0 bonus payments and no addition")
            << example << 0 << 0 << examplesheet;
        // The last two inputs are left empty, so the three figures that depend on income come out
        // empty.
        QTest::newRow("add-on rate with bonus; no income leaves the ratio figures empty")
            << QStringList{u"300000"_s, u"50000"_s, u"20000"_s, u"8"_s, u"24"_s, u""_s, u""_s} << 1
            << 1
            << Sheet{{u"商品代金結果"_s, u"300,000"_s},
                     {u"頭金結果"_s, u"50,000"_s},
                     {u"残金結果"_s, u"250,000"_s},
                     {u"分割手数料結果"_s, u"20,000"_s},
                     {u"支払総額結果"_s, u"320,000"_s},
                     {u"分割支払金合計結果"_s, u"270,000"_s},
                     {u"分割支払金1結果"_s, u"8,300"_s},
                     {u"分割支払金2結果"_s, u"7,900"_s},
                     {u"ボーナス併用回数結果"_s, u"4"_s},
                     {u"ボーナス月加算結果"_s, u"20,000"_s},
                     {u"回数"_s, u"23"_s},
                     {u"利率結果"_s, u"8.0"_s},
                     {u"年間支払額結果"_s, u"135,000"_s},
                     {u"月平均支払額結果"_s, u"11,250"_s},
                     {u"平均支払割合結果"_s, QString()},
                     {u"平均月収結果"_s, QString()},
                     {u"年収結果"_s, QString()}};
        // Down payment and bonus are empty, and the count is 1.
        QTest::newRow("one payment: no later payments")
            << QStringList{u"5000"_s, u""_s, u""_s, u"15"_s, u"1"_s, u""_s, u""_s} << 1 << 0
            << Sheet{{u"商品代金結果"_s, u"5,000"_s},
                     {u"頭金結果"_s, QString()},
                     {u"残金結果"_s, u"5,000"_s},
                     {u"分割手数料結果"_s, u"750"_s},
                     {u"支払総額結果"_s, u"5,750"_s},
                     {u"分割支払金合計結果"_s, u"5,750"_s},
                     {u"分割支払金1結果"_s, u"5,750"_s},
                     {u"分割支払金2結果"_s, u"5,700"_s},
                     {u"ボーナス併用回数結果"_s, u"0"_s},
                     {u"ボーナス月加算結果"_s, QString()},
                     {u"回数"_s, u"0"_s},
                     {u"利率結果"_s, u"15.0"_s},
                     {u"年間支払額結果"_s, u"5,750"_s},
                     {u"月平均支払額結果"_s, u"5,750"_s},
                     {u"平均支払割合結果"_s, QString()},
                     {u"平均月収結果"_s, QString()},
                     {u"年収結果"_s, QString()}};
    }

    void calculateFillsAllSeventeenFields() {
        QFETCH(QStringList, inputs);
        QFETCH(int, ratemode);
        QFETCH(int, roundmode);
        QFETCH(Sheet, expected);
        app->window->applysettings(
            {static_cast<std::int16_t>(ratemode), static_cast<std::int16_t>(roundmode)});
        typeinputs(inputs);
        // Ctrl+A is pressed in the last input. The check on calc.txt shows that calculating alone
        // writes no report.
        press(u"ボーナス手取り_t"_s, Qt::Key_A);
        QCOMPARE(sheet(), expected);
        QVERIFY(app->modals.shown.empty());
        QVERIFY(!QFile::exists(u"calc.txt"_s));  // Calculate writes no report
    }

    void fileOutputWritesTheReport() {
        typeinputs(example);
        press(u"利率_t"_s, Qt::Key_S);
        QCOMPARE(sheet(), examplesheet);
        const QByteArray fixture =
            readfile(QStringLiteral(TORVIKA_FIXTURES "/report-effective-truncate.txt"));
        // Without this check, a missing fixture would compare as an empty array against an empty
        // report and the test would pass.
        QVERIFY(!fixture.isEmpty());
        QCOMPARE(readfile(u"calc.txt"_s), fixture);
        QVERIFY(app->modals.shown.empty());
    }

    void ctrlAandCtrlSWorkFromEveryInput() {
        typeinputs(example);
        for (const auto& name : inputnames) {
            // newform clears the form before each round, so the 100,000 checked next comes from
            // this round's Ctrl+A.
            app->window->newform();
            typeinputs(example);
            press(name, Qt::Key_A);
            QCOMPARE(app->field(u"商品代金結果"_s)->text(), u"100,000"_s);
            // The report is removed before Ctrl+S, so its existence afterwards proves that this
            // press wrote it.
            QFile::remove(u"calc.txt"_s);
            press(name, Qt::Key_S);
            QVERIFY2(QFile::exists(u"calc.txt"_s), qPrintable(name));
        }
        QVERIFY(app->modals.shown.empty());
    }

    void rejectionShowsItsMessageAndKeepsSheetAndReport_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("price 0") << u"商品代金_t"_s << u"0"_s
                                 << u"商品代金を正しく入力してください"_s;
        // Four lines joined by single CRs, shown as four lines.
        QTest::newRow("down payment equal to the price")
            << u"頭金_t"_s << u"100000"_s
            << u"入力金額が不適切です\n商品代金が少なすぎる\n頭金、ボーナス額が多すぎる\nなどの理由により処理できません"_s;
        // 65548 is 65536 + 12: truncated to 16 bits it would become 12, a valid count, so the
        // rejection shows the value was not wrapped.
        QTest::newRow("count beyond 16 bits is not wrapped")
            << u"支払い回数_t"_s << u"65548"_s << u"支払い回数を正しく入力してください"_s;
    }

    void rejectionShowsItsMessageAndKeepsSheetAndReport() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        typeinputs(example);
        press(u"商品代金_t"_s, Qt::Key_A);
        // The sheet and a hand-written calc.txt are captured before the bad input, so the test can
        // show that a rejection changes neither.
        const Sheet before = sheet();
        QFile earlier(u"calc.txt"_s);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier report");
        earlier.close();

        retype(field, text);
        press(field, Qt::Key_S);
        // Exactly one box must appear: the rejection, with no icon and only one button.
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        const Shown& box = app->modals.shown.front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, u"Torvika"_s);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, qsizetype(1));
        QCOMPARE(sheet(), before);
        QCOMPARE(readfile(u"calc.txt"_s), QByteArray("an earlier report"));
    }

    void reportThatCannotBeWrittenIsShownAndTheSheetStays() {
        // A folder named calc.txt makes writing the report fail with EISDIR. The message puts the
        // file name on the first line and the system's error text, decoded as local 8-bit, on the
        // second.
        QVERIFY(QDir().mkdir(u"calc.txt"_s));
        typeinputs(example);
        press(u"商品代金_t"_s, Qt::Key_S);
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QCOMPARE(app->modals.shown.front().text, u"calc.txt を保存できませんでした\n"_s +
                                                     QString::fromLocal8Bit(std::strerror(EISDIR)));
        QCOMPARE(sheet(), examplesheet);
    }

    void newEmptiesEveryField() {
        typeinputs(example);
        press(u"商品代金_t"_s, Qt::Key_A);
        // Toolbar position 2 is New. The loop covers every QLineEdit in the window, results
        // included.
        clicktoolbar(2);
        for (auto* f : app->window->findChildren<QLineEdit*>())
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
        QCOMPARE(label(u"利率計算方式"_s)->text(), u"(実質年率)"_s);
    }

    void toolbarDispatchesOnPositions() {
        typeinputs(example);
        // Position 5 calculates without writing a report, position 6 writes calc.txt, and position
        // 8 opens the version box.
        clicktoolbar(5);
        QCOMPARE(sheet(), examplesheet);
        QVERIFY(!QFile::exists(u"calc.txt"_s));
        clicktoolbar(6);
        QVERIFY(QFile::exists(u"calc.txt"_s));
        clicktoolbar(8);
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QVERIFY(app->modals.shown.front().text.startsWith(u"Torvika Ver.2.00\n"_s));
    }

    void separatorsDoNothing() {
        typeinputs(example);
        press(u"商品代金_t"_s, Qt::Key_A);
        const Sheet before = sheet();
        auto* toolbar = app->window->findChild<QToolBar*>(u"Toolbar1"_s);
        // Positions 1, 4 and 7 must be separators; clicking them must leave the sheet, the inputs
        // and the folder as they were and open no box.
        for (int position : {1, 4, 7}) {
            QVERIFY(toolbar->actions().at(position - 1)->isSeparator());
            clicktoolbar(position);
        }
        QCOMPARE(sheet(), before);
        QCOMPARE(app->field(u"商品代金_t"_s)->text(), u"100000"_s);
        QVERIFY(!QFile::exists(u"calc.txt"_s));
        QVERIFY(app->modals.shown.empty());
    }

    void aboutShowsSevenLines() {
        action(u"mnuabout"_s)->trigger();
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        const QStringList lines = app->modals.shown.front().text.split(u'\n');
        // The text must have seven lines, with the third and fifth empty.
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[0].contains(u"Ver.2.00"_s));
        QVERIFY(lines[2].isEmpty() && lines[4].isEmpty());
        QCOMPARE(app->modals.shown.front().icon, QMessageBox::NoIcon);
    }

    void indicatorsFollowTheSettingsOnActivation_data() {
        QTest::addColumn<int>("ratemode");
        QTest::addColumn<int>("roundmode");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("defaults") << 0 << 0
                                  << QStringList{u"(実質年率)"_s, u"利率計算方式    実質年率　"_s,
                                                 u"円未満処理　　切り捨て　"_s};
        QTest::newRow("add-on, round up")
            << 1 << 1
            << QStringList{u"(アドオン)"_s, u"利率計算方式    アドオン　"_s,
                           u"円未満処理　　切り上げ　"_s};
        // Rate mode 5 shows as add-on in the label but as the effective rate in panel 1, while
        // rounding mode 2 shows as rounding.
        QTest::newRow("hand-edited values: label and panel 1 disagree")
            << 5 << 2
            << QStringList{u"(アドオン)"_s, u"利率計算方式    実質年率　"_s,
                           u"円未満処理　　四捨五入　"_s};
        // Rounding mode 7 falls back to truncate in panel 2.
        QTest::newRow("unknown fraction treatment reads as truncate")
            << 0 << 7
            << QStringList{u"(実質年率)"_s, u"利率計算方式    実質年率　"_s,
                           u"円未満処理　　切り捨て　"_s};
    }

    void indicatorsFollowTheSettingsOnActivation() {
        QFETCH(int, ratemode);
        QFETCH(int, roundmode);
        QFETCH(QStringList, texts);
        app->window->applysettings(
            {static_cast<std::int16_t>(ratemode), static_cast<std::int16_t>(roundmode)});
        // Another window is activated and the main window then reactivated, so the labels are
        // checked after an activation rather than after applysettings alone.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        const QStringList shown = {label(u"利率計算方式"_s)->text(),
                                   label(u"ステータスバー_1"_s)->text(),
                                   label(u"ステータスバー_2"_s)->text()};
        QCOMPARE(shown, texts);
    }

    // Filled before the first frame, not on the activation after it.
    void indicatorsHoldTheSettingsWhenFirstShown_data() {
        indicatorsFollowTheSettingsOnActivation_data();
    }

    void indicatorsHoldTheSettingsWhenFirstShown() {
        QFETCH(int, ratemode);
        QFETCH(int, roundmode);
        QFETCH(QStringList, texts);
        // Built directly instead of through ShownWindow, so the labels are read right after
        // show(), before the window becomes active.
        torvika::MainWindow window(
            {static_cast<std::int16_t>(ratemode), static_cast<std::int16_t>(roundmode)});
        window.show();
        QVERIFY(!window.isActiveWindow());
        const QStringList shown = {window.findChild<QLabel*>(u"利率計算方式"_s)->text(),
                                   window.findChild<QLabel*>(u"ステータスバー_1"_s)->text(),
                                   window.findChild<QLabel*>(u"ステータスバー_2"_s)->text()};
        QCOMPARE(shown, texts);
    }

    void indicatorsShowTheSettingsDialogsChoiceAtOnce() {
        // Runs inside the settings dialog's event loop, which toolbar position 3 opens below. It
        // picks index 1 and the second radio button, then presses OK.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QComboBox*>(u"計算方式_c"_s)->setCurrentIndex(1);
            dialog->findChild<QRadioButton*>(u"計算処理選択_2"_s)->click();
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(u"OK"_s), Qt::LeftButton);
        });
        clicktoolbar(3);
        // The labels are checked straight after the dialog closes, with no reactivation in
        // between.
        QCOMPARE(label(u"利率計算方式"_s)->text(), u"(アドオン)"_s);
        QCOMPARE(label(u"ステータスバー_1"_s)->text(), u"利率計算方式    アドオン　"_s);
        QCOMPARE(label(u"ステータスバー_2"_s)->text(), u"円未満処理　　四捨五入　"_s);
    }

    void fieldsAreNamedForScreenReaders() {
        typeinputs(example);
        press(u"商品代金_t"_s, Qt::Key_A);
        for (const auto& name : inputnames + resultnames) {
            QLineEdit* f = app->field(name);
            QVERIFY2(f, qPrintable(name));
            // What a screen reader gets: the caption, the control's name, the figure.
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(f);
            QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(), qPrintable(name));
            QCOMPARE(spoken->text(QAccessible::Description), name);
            QCOMPARE(spoken->text(QAccessible::Value), f->text());
            QCOMPARE(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            // Exactly the result fields are read-only, and no field restricts typing with a
            // validator or input mask.
            QCOMPARE(f->isReadOnly(), resultnames.contains(name));
            QVERIFY2(!f->validator() && f->inputMask().isEmpty(), qPrintable(name));
        }
        QCOMPARE(app->field(u"年間支払額結果"_s)->accessibleName(), u"年間支払額"_s);
        QCOMPARE(app->field(u"商品代金_t"_s)->accessibleName(), u"商品代金"_s);
    }

    void figuresInsideCaptionsShowWhole_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("count");
        // Tells whether 利率結果 keeps the window's font or is drawn smaller to fit its figure.
        QTest::addColumn<bool>("ratefullsize");
        QTest::newRow("three decimals at full size")
            << QStringList{u"298000"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s, u""_s, u""_s}
            << u"13.538"_s << u"23"_s << true;
        QTest::newRow("fee above 100 per cent, three-digit count")
            << QStringList{u"1000000"_s, u""_s, u""_s, u"18"_s, u"120"_s, u""_s, u""_s}
            << u"116.222"_s << u"119"_s << false;
    }

    void figuresInsideCaptionsShowWhole() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, rate);
        QFETCH(QString, count);
        QFETCH(bool, ratefullsize);
        const QString family = QFontInfo(app->window->font()).family();
        // Only rows expecting the full-size font depend on the installed font family; the other
        // row runs everywhere.
        if (ratefullsize && family != u"IPAGothic"_s && family != u"Noto Sans CJK JP"_s)
            QSKIP(
                "the layout's room is measured for IPA Gothic and Noto Sans CJK JP, neither "
                "installed here");
        typeinputs(inputs);
        press(u"商品代金_t"_s, Qt::Key_A);
        for (const auto& [name, text] : {std::pair{u"利率結果"_s, rate}, {u"回数"_s, count}}) {
            QLineEdit* f = app->field(name);
            QCOMPARE(f->text(), text);
            // A line edit keeps 2 pixels inside each edge and one for its cursor.
            QVERIFY2(f->fontMetrics().horizontalAdvance(text) <= f->width() - 5, qPrintable(name));
        }
        // In the 116.222 row, the font comparison must come out unequal: the rate is drawn in a
        // smaller font, while 回数 keeps the window's font.
        QCOMPARE(app->field(u"利率結果"_s)->font() == app->window->font(), ratefullsize);
        QCOMPARE(app->field(u"回数"_s)->font(), app->window->font());
    }

    void windowAndMenus() {
        QCOMPARE(app->window->objectName(), u"main"_s);
        QCOMPARE(app->window->windowTitle(), u"Torvika Ver2.00"_s);
        // Equal minimum and maximum sizes fix the window's size. 8160 / 15 is 544 by integer
        // division.
        QCOMPARE(app->window->minimumSize(), app->window->maximumSize());
        QCOMPARE(app->window->width(), 8160 / 15);
        QVERIFY(!(app->window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QStringList menus;
        for (QAction* m : app->window->menuBar()->actions()) menus << m->text();
        QCOMPARE(menus, (QStringList{u" ファイル (&F)"_s, u" 計算(&C)  "_s, u"About(&A)"_s}));
        QCOMPARE(action(u"mnukeisanjikou"_s)->shortcut(), QKeySequence(u"Ctrl+A"_s));
        QCOMPARE(action(u"mnukeisanfile"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QCOMPARE(action(u"mnusyuryou"_s)->text(), u"Torvikaの終了(&X)"_s);
        auto* toolbar = app->window->findChild<QToolBar*>(u"Toolbar1"_s);
        // The toolbar holds eight actions, separators included, and index 4 is position 5, the
        // calculate button.
        QCOMPARE(toolbar->actions().size(), 8);
        QCOMPARE(toolbar->widgetForAction(toolbar->actions().at(4))->toolTip(),
                 u"計算実行 [Ctrl+A]"_s);
    }

    // A figure wider than its box is drawn smaller, never cut: ⑤ must not
    // look smaller than ④.
    void wideFiguresShowEveryDigit_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<Sheet>("expected");
        QTest::newRow("ten-digit price")
            << QStringList{u"9999999999"_s, u""_s, u""_s, u"15"_s, u"12"_s, u""_s, u""_s}
            << Sheet{{u"商品代金結果"_s, u"9,999,999,999"_s},
                     {u"分割手数料結果"_s, u"1,499,999,999"_s},
                     {u"分割支払金合計結果"_s, u"11,499,999,998"_s},
                     {u"支払総額結果"_s, u"11,499,999,998"_s}};
        // A price of 10^18 makes the fee and the sums even wider than in the ten-digit row.
        QTest::newRow("a quintillion yen")
            << QStringList{u"1000000000000000000"_s, u""_s, u""_s, u"15"_s, u"12"_s, u""_s, u""_s}
            << Sheet{{u"商品代金結果"_s, u"1,000,000,000,000,000,000"_s},
                     {u"分割支払金合計結果"_s, u"1,150,000,000,000,000,000"_s}};
        QTest::newRow("five-digit count beside 回")
            << QStringList{u"99999999"_s, u""_s, u""_s, u"1"_s, u"12000"_s, u""_s, u""_s}
            << Sheet{{u"回数"_s, u"11999"_s}};
    }

    void wideFiguresShowEveryDigit() {
        QFETCH(QStringList, inputs);
        QFETCH(Sheet, expected);
        app->window->applysettings({1, 0});  // add-on: the fee is the rate as typed
        typeinputs(inputs);
        press(u"商品代金_t"_s, Qt::Key_A);
        for (const auto& [name, text] : expected) QCOMPARE(app->field(name)->text(), text);
        // Every result field must fit, not only the wide ones checked above.
        for (const auto& name : resultnames) QVERIFY2(fits(app->field(name)), qPrintable(name));
        // A figure that fits keeps the sheet's size.
        QCOMPARE(app->field(u"頭金結果"_s)->font().pointSizeF(), app->window->font().pointSizeF());
    }

    void newPutsTheCursorInThePrice() {
        typeinputs(example);
        press(u"ボーナス手取り_t"_s, Qt::Key_A);
        clicktoolbar(2);
        // QTRY_COMPARE retries while events are processed, because focus can move to the price
        // only after the click has been handled.
        QTRY_COMPARE(QApplication::focusWidget(), app->field(u"商品代金_t"_s));
    }

    void rejectionPutsTheCursorInTheFieldItIsAbout_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("price") << u"商品代金_t"_s << u"0"_s << u"商品代金_t"_s;
        QTest::newRow("down payment") << u"頭金_t"_s << u"200000"_s << u"頭金_t"_s;
        QTest::newRow("rate") << u"利率_t"_s << u"0"_s << u"利率_t"_s;
        QTest::newRow("count") << u"支払い回数_t"_s << u"0"_s << u"支払い回数_t"_s;
        // The retyped field and the field the cursor goes to differ here: the down payment
        // changes, but the cursor lands in 商品代金_t.
        QTest::newRow("amounts unsuitable: the price")
            << u"頭金_t"_s << u"99999"_s << u"商品代金_t"_s;
    }

    void rejectionPutsTheCursorInTheFieldItIsAbout() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, cursor);
        typeinputs(example);
        retype(field, text);
        press(u"月手取り_t"_s, Qt::Key_A);
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QTRY_COMPARE(QApplication::focusWidget(), app->field(cursor));
        // With the whole text selected, whatever the user types next replaces the rejected value.
        QCOMPARE(app->field(cursor)->selectedText(), app->field(cursor)->text());
    }

    // The figures of the last plan stay after a rejection, in the palette's
    // disabled text colour, until a plan or New replaces them. New settings
    // recompute a plan, never dimmed figures.
    void aRejectionDimsTheSheetUntilTheNextPlan_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("planafter");
        QTest::newRow("the next calculation") << u"mnukeisanjikou"_s << true;
        QTest::newRow("New") << u"mnusinki"_s << false;
    }

    void aRejectionDimsTheSheetUntilTheNextPlan() {
        QFETCH(QString, ending);
        QFETCH(bool, planafter);
        const QPalette& colours = app->window->palette();
        const QColor dimmed = colours.color(QPalette::Disabled, QPalette::Text);
        // If the disabled and active text colours were the same, the colour checks below could not
        // tell dimmed figures from normal ones.
        QVERIFY(dimmed != colours.color(QPalette::Active, QPalette::Text));
        // Collects the distinct text colours of all result fields; a one-element set means every
        // field shows the same colour.
        auto textcolours = [&] {
            std::set<QRgb> shown;
            for (const auto& name : resultnames)
                shown.insert(
                    app->field(name)->palette().color(QPalette::Active, QPalette::Text).rgba());
            return shown;
        };
        typeinputs(example);
        press(u"商品代金_t"_s, Qt::Key_A);
        const std::set<QRgb> usual = textcolours();
        QCOMPARE(usual, std::set<QRgb>{colours.color(QPalette::Active, QPalette::Text).rgba()});

        retype(u"商品代金_t"_s, u"abc"_s);
        press(u"商品代金_t"_s, Qt::Key_A);
        QCOMPARE(app->modals.messages(), QStringList{u"商品代金を正しく入力してください"_s});
        QCOMPARE(sheet(), examplesheet);
        QCOMPARE(textcolours(), std::set<QRgb>{dimmed.rgba()});
        // New settings leave the dimmed figures as they are: the plan is empty after a rejection,
        // so there is nothing to recompute.
        app->window->applysettings({1, 1});
        QCOMPARE(sheet(), examplesheet);
        QCOMPARE(textcolours(), std::set<QRgb>{dimmed.rgba()});
        QVERIFY(!app->window->state().plan);

        retype(u"商品代金_t"_s, u"100000"_s);
        action(ending)->trigger();
        QCOMPARE(textcolours(), usual);
        // The calculation action leaves a plan and the price figure; New leaves neither and clears
        // the sheet.
        QCOMPARE(app->window->state().plan.has_value(), planafter);
        QCOMPARE(app->field(u"商品代金結果"_s)->text(), planafter ? u"100,000"_s : QString());
    }

    // The rule the budget window applies before it offers an answer: every
    // figure it lets through shows whole on the sheet. A figure as wide as
    // its box allows, in the widest digits, fits without being cut.
    void theSheetsRoomHoldsEveryFigureWhole() {
        const QString family = QFontInfo(app->window->font()).family();
        if (family != u"IPAGothic"_s && family != u"Noto Sans CJK JP"_s)
            QSKIP("the sheet's room is measured for IPA Gothic and Noto Sans CJK JP");
        for (const auto& f : torvika::planfigures) {
            // The widest digit, 8, fills the whole room given by sheetroom, and the commas are
            // counted within it.
            QString widest(qsizetype(torvika::sheetroom(f.id)), u'8');
            // A comma goes every fourth character from the right. For a room of 9, index 5 and
            // then index 1 become commas, giving "8,888,888".
            for (qsizetype i = widest.size() - 4; i > 0; i -= 4) widest[i] = u',';
            QLineEdit* box = app->field(QString::fromUtf8(f.name));
            box->setText(widest);
            QVERIFY2(fits(box), qPrintable(box->objectName() + u' ' + widest));
        }
    }

    void enterMovesThroughTheInputsAndCalculatesAtTheEnd() {
        app->field(inputnames[0])->setFocus();
        QStringList visited;
        for (const auto& v : example) {
            QWidget* focused = QApplication::focusWidget();
            visited << focused->objectName();
            QTest::keyClicks(focused, v);
            // Return moves to the next input, and on the last input it calculates, as the sheet
            // comparison shows. No report is written.
            QTest::keyClick(focused, Qt::Key_Return);
        }
        QCOMPARE(visited, inputnames);
        QCOMPARE(sheet(), examplesheet);
        QVERIFY(app->modals.shown.empty());
        QVERIFY(!QFile::exists(u"calc.txt"_s));
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ShellWindow)
#include "shell_window_test.moc"
