#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <memory>

#include "feechart.h"
#include "mainwindow.h"
#include "shell_testsupport.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

// 298,000 yen, 50,000 down, 30,000 added in bonus months, 12.5 % effective,
// 24 payments. Sixty payments would carry 300,000 of bonus additions on
// 248,000 financed.
const QStringList quote = {u"298000"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s, u""_s, u""_s};

// The engine's message for a plan it cannot make, its lines broken for the
// box.
const QString unsuitable =
    u"入力金額が不適切です\n商品代金が少なすぎる\n頭金、ボーナス額が多すぎる\n"
    u"などの理由により処理できません"_s;

const QStringList header = {u"回数"_s,
                            u"100円当たり手数料"_s,
                            u"実質年率"_s,
                            u"実質年率（お支払い額）"_s,
                            u"手数料"_s,
                            u"支払総額"_s,
                            u"1回目"_s,
                            u"2回目以降"_s,
                            u"ボーナス併用回数"_s,
                            u"月平均支払額"_s,
                            u"平均支払い割合"_s};

// 100,000 yen, 10,000 down, 10,000 in bonus months, 6 % add-on, with both
// incomes (266,666.67 a month): the fee is 5,400 at every count; 60 payments
// would carry 100,000 of bonus additions on 90,000 financed.
const QStringList addon = {u"100000"_s, u"10000"_s,  u"10000"_s, u"6"_s,
                           u"12"_s,     u"200000"_s, u"400000"_s};

const char* const addoncsv =
    "\xEF\xBB\xBF"
    "回数,100円当たり手数料,実質年率,実質年率（お支払い額）,手数料,支払総額,1回目,2回目以降,"
    "ボーナス併用回数,月平均支払額,平均支払い割合\r\n"
    "1,6.00,72.00,72.00,5400,105400,95400,,0,95400,35\r\n"
    "2,6.00,47.69,47.69,5400,105400,47700,47700,0,47700,17\r\n"
    "3,6.00,35.65,35.65,5400,105400,31800,31800,0,31800,11\r\n"
    "5,6.00,23.69,23.76,5400,105400,19400,19000,0,19080,7\r\n"
    "6,6.00,20.29,18.88,5400,105400,14400,14200,1,15900,5\r\n"
    "10,6.00,12.88,12.79,5400,105400,8900,8500,1,9540,3\r\n"
    "12,6.00,10.90,10.16,5400,105400,7200,6200,2,7950,2\r\n"
    "15,6.00,8.85,8.64,5400,105400,5400,5000,2,6360,2\r\n"
    "18,6.00,7.45,6.91,5400,105400,4200,3600,3,5300,1\r\n"
    "20,6.00,6.74,6.52,5400,105400,4600,3200,3,4770,1\r\n"
    "24,6.00,5.66,5.22,5400,105400,2500,2300,4,3975,1\r\n"
    "30,6.00,4.56,4.22,5400,105400,1900,1500,5,3180,1\r\n"
    "36,6.00,3.82,3.62,5400,105400,3900,900,6,2650,0\r\n"
    "48,6.00,2.88,2.68,5400,105400,1300,300,8,1988,0\r\n"
    "60,ボーナス加算額が多すぎます,,,,,,,,,\r\n";

}  // namespace

class QuickWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    QString sheet(const QString& name) { return app->field(name)->text(); }
    QWidget* quick() { return app->window->findChild<QWidget*>(u"回数別早見表"_s); }
    QTableView* table() { return quick()->findChild<QTableView*>(u"早見表"_s); }
    QString cell(int row, int column) {
        return table()->model()->index(row, column).data().toString();
    }
    QStringList rowcells(int row) {
        QStringList cells;
        for (int c = 0; c < table()->model()->columnCount(); ++c) cells << cell(row, c);
        return cells;
    }
    int rowof(int count) {
        for (int r = 0; r < table()->model()->rowCount(); ++r)
            if (cell(r, 0) == QString::number(count)) return r;
        return -1;
    }
    QList<int> selectedrows() {
        QList<int> rows;
        for (const QModelIndex& index : table()->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }

    void openquick() {
        app->window->findChild<QAction*>(u"mnuhayamihyou"_s)->trigger();
        QVERIFY(quick());
        // The platform activates the window before the application knows.
        QTRY_VERIFY(quick()->isActiveWindow());
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>(Settings{0, 0});  // effective, truncate
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    void menuOffersBothWindowsAfterTheSchedule() {
        const auto* keisan = app->window->findChild<QMenu*>(u"mnukeisan"_s);
        QStringList items;
        for (const QAction* a : keisan->actions()) items << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(items.mid(items.indexOf(u"お支払い予定表(&P)..."_s), 3),
                 (QStringList{u"お支払い予定表(&P)..."_s, u"回数別早見表(&H)..."_s,
                              u"予算から計算(&B)..."_s}));
    }

    void beforeACalculationItAsksForOne() {
        app->window->findChild<QAction*>(u"mnuhayamihyou"_s)->trigger();
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QCOMPARE(app->modals.shown.front().text, u"先に計算を実行してください"_s);
        QVERIFY(!quick());
    }

    // Amounts near the largest double: the fee chart still draws in bounded
    // time, and the counts whose figures overflow say so rather than blame
    // a bonus addition there is none of.
    void amountsTooLargeToComputeSaySo() {
        app->calculate({u"1e300"_s, u""_s, u""_s, u"1e10"_s, u"1"_s, u""_s, u""_s});
        QVERIFY(app->window->state().plan);
        openquick();
        QVERIFY(!quick()->grab().isNull());
        for (const int count : {24, 30, 36, 48, 60})
            QCOMPARE(cell(rowof(count), 1), u"金額が大きすぎます"_s);
    }

    // The largest figures the sheet shows make the table, and the plan line
    // above it, wider than the screen: the window opens within it, the
    // table scrolling sideways and the line wrapped.
    void aWindowWiderThanTheScreenOpensWithinIt_data() {
        QTest::addColumn<QStringList>("plan");
        QTest::newRow("the largest figures") << QStringList{
            u"99999999999"_s, u"-99999999999"_s, u"6000000"_s, u"1e6"_s, u"60"_s, u""_s, u""_s};
        QTest::newRow("a plan line past the screen")
            << QStringList{u"1e300"_s, u""_s, u""_s, u"1e10"_s, u"1"_s, u""_s, u""_s};
    }
    void aWindowWiderThanTheScreenOpensWithinIt() {
        QFETCH(QStringList, plan);
        app->calculate(plan);
        QVERIFY(app->window->state().plan);
        openquick();
        QVERIFY(fitsthescreen(*quick()));
        QVERIFY(table()->horizontalScrollBar()->maximum() > 0);
    }

    // Worked out apart from the engine: at 24 payments the fee ratio is
    // 13.5375 %, so ④ is 33,573 on 248,000, the ordinary payments share
    // 248,000 − 4 × 30,000 + 33,573 as 23 × 6,700 and 7,473, and the
    // payments discount to ③ at 11.508 % a year.
    void showsEveryCountWithTheCurrentOneSelected() {
        app->calculate(quote);
        openquick();
        QCOMPARE(quick()->windowTitle(), u"回数別早見表"_s);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QCOMPARE(table()->model()->rowCount(), 15);
        for (int c = 0; c < header.size(); ++c)
            QCOMPARE(table()->model()->headerData(c, Qt::Horizontal).toString(), header[c]);
        QCOMPARE(rowcells(10), (QStringList{u"24"_s, u"13.54"_s, u"12.50"_s, u"11.51"_s,
                                            u"33,573"_s, u"331,573"_s, u"7,473"_s, u"6,700"_s,
                                            u"4"_s, u"11,732"_s, QString()}));
        QCOMPARE(rowcells(0),
                 (QStringList{u"1"_s, u"1.04"_s, u"12.50"_s, u"12.50"_s, u"2,583"_s, u"300,583"_s,
                              u"250,583"_s, QString(), u"0"_s, u"250,583"_s, QString()}));
        QCOMPARE(selectedrows(), QList<int>{10});
        QCOMPARE(table()->currentIndex().row(), 10);

        QCOMPARE(quick()->findChild<QPushButton*>(u"CSV保存"_s)->accessibleName(),
                 u"CSV保存(S)..."_s);
        QVERIFY(!quick()->findChild<QWidget*>(u"手数料グラフ"_s)->accessibleName().isEmpty());

        // A count shops do not quote gets a row of its own, selected.
        app->window->activateWindow();
        QTRY_VERIFY(app->window->isActiveWindow());
        app->field(inputnames[4])->setText(u"25"_s);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(table()->model()->rowCount(), 16);
        QCOMPARE(cell(11, 0), u"25"_s);
        QCOMPARE(selectedrows(), QList<int>{11});

        // Settings in effect at once: the add-on method's fee is 12.5 % of ③.
        app->window->applysettings(Settings{1, 0});
        QCOMPARE(cell(rowof(24), 4), u"31,000"_s);
    }

    void enterOrADoubleClickCalculatesWithThatCount() {
        app->calculate(quote);
        openquick();
        QTest::keyClick(table(), Qt::Key_Up);
        QTest::keyClick(table(), Qt::Key_Up);
        QCOMPARE(cell(table()->currentIndex().row(), 0), u"18"_s);
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(sheet(u"支払い回数_t"_s), u"18"_s);
        QCOMPARE(sheet(u"分割支払金1結果"_s), u"11,561"_s);
        QCOMPARE(sheet(u"分割支払金2結果"_s), u"10,100"_s);
        QCOMPARE(selectedrows(), QList<int>{rowof(18)});  // the table follows

        const QRect rect = table()->visualRect(table()->model()->index(rowof(36), 4));
        // A double click as the system delivers it: a click, then the second press.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(sheet(u"支払い回数_t"_s), u"36"_s);
        QCOMPARE(sheet(u"分割手数料結果"_s), u"50,673"_s);

        // A refused count has nothing to put on the sheet, only its reason.
        const QRect refused = table()->visualRect(table()->model()->index(rowof(60), 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, refused.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, refused.center());
        QCOMPARE(sheet(u"支払い回数_t"_s), u"36"_s);
        QCOMPARE(app->modals.messages(), QStringList{unsuitable});
    }

    // A row moved to and left without Enter is not the plan: opened again,
    // the window is at the sheet's count, ready for Enter.
    void openedAgainItStartsAtTheSheetsCount() {
        app->calculate(quote);
        openquick();
        QTest::keyClick(table(), Qt::Key_Down);
        QTest::keyClick(table(), Qt::Key_Down);
        QTest::keyClick(table(), Qt::Key_Escape);
        QTRY_VERIFY(!quick()->isVisible());
        openquick();
        QCOMPARE(selectedrows(), QList<int>{rowof(24)});
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(sheet(u"支払い回数_t"_s), u"24"_s);
    }

    // The rows are the plan on the sheet: a price typed since and not yet
    // calculated does not go into the plan a row shows. 元に戻す gives the
    // typed price back.
    void aRowPickedAfterTypingIsThePlanItShows() {
        app->calculate(quote);
        QLineEdit* price = app->field(u"商品代金_t"_s);
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, u"500000"_s);
        openquick();
        const int row = rowof(36);
        const QString fee = cell(row, 4);
        table()->setCurrentIndex(table()->model()->index(row, 0));
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(sheet(u"分割手数料結果"_s), fee);
        QCOMPARE(sheet(u"商品代金_t"_s), u"298000"_s);
        QCOMPARE(sheet(u"支払い回数_t"_s), u"36"_s);

        app->window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), app->window.get());
        app->field(u"頭金_t"_s)->setFocus();
        QTest::keyClick(app->field(u"頭金_t"_s), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sheet(u"商品代金_t"_s), u"500000"_s);
        QCOMPARE(sheet(u"支払い回数_t"_s), u"24"_s);
    }

    // A point of the chart selects its row, and Enter then takes its count;
    // a click beside every point changes nothing.
    void aClickOnAPointSelectsItsRow_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("a point of its own") << 36;
        QTest::newRow("the first of the close short counts") << 1;
        QTest::newRow("the count on the sheet") << 24;
    }
    void aClickOnAPointSelectsItsRow() {
        QFETCH(int, count);
        app->calculate(quote);
        openquick();
        auto* chart = quick()->findChild<FeeChart*>(u"手数料グラフ"_s);
        QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() - 2, 2));
        QCOMPARE(selectedrows(), QList<int>{rowof(24)});

        const std::optional<QPointF> point = chart->pointof(count);
        QVERIFY(point);
        QTest::mouseClick(chart, Qt::LeftButton, {}, point->toPoint());
        QCOMPARE(selectedrows(), QList<int>{rowof(count)});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(sheet(u"支払い回数_t"_s), QString::number(count));
    }

    void savesAndCopiesTheTable() {
        app->window->applysettings(Settings{1, 0});  // add-on
        app->calculate(addon);
        openquick();
        app->modals.savepath = app->folder.filepath(u"quick.csv"_s);
        QTest::keyClick(table(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(app->modals.savedialogs, 1);
        // Enter presses the focused button, as Space does.
        auto* save = quick()->findChild<QPushButton*>(u"CSV保存"_s);
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(app->modals.savedialogs, 2);
        QFile csv(app->modals.savepath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), QByteArray(addoncsv));
        QVERIFY(!QFile::exists(u"calc.txt"_s));  // the window's Ctrl+S, not the report's

        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 header.join(u'\t') +
                     u"\n12\t6.00\t10.90\t10.16\t5,400\t105,400\t7,200\t6,200\t2\t7,950\t2\n"_s);
    }

    void refusedCountsSayWhy_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("less than a yen a payment")
            << QStringList{u"30"_s, u""_s, u""_s, u"10"_s, u"1"_s, u""_s, u""_s} << 36
            << u"回数が多すぎます"_s << unsuitable;
        QTest::newRow("bonus additions beyond the amount financed")
            << quote << 60 << u"ボーナス加算額が多すぎます"_s << unsuitable;
        QTest::newRow("amounts too large to compute")
            << QStringList{u"1e300"_s, u""_s, u""_s, u"1e10"_s, u"1"_s, u""_s, u""_s} << 60
            << u"金額が大きすぎます"_s << unsuitable;
    }

    // The row says why in few words; Enter on it says it in full, as
    // Calculate would.
    void refusedCountsSayWhy() {
        QFETCH(QStringList, inputs);
        QFETCH(int, count);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        app->calculate(inputs);
        openquick();
        QStringList expected(header.size(), QString());
        expected[0] = QString::number(count);
        expected[1] = reason;
        QCOMPARE(rowcells(rowof(count)), expected);

        table()->setCurrentIndex(table()->model()->index(rowof(count), 0));
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(app->modals.messages(), QStringList{message});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
    }

    void emptyWithTheReasonWhileThereIsNoPlan() {
        app->calculate(quote);
        openquick();
        app->window->findChild<QAction*>(u"mnusinki"_s)->trigger();
        QCOMPARE(table()->model()->rowCount(), 0);
        QVERIFY(!quick()->findChild<QLabel*>(u"計画"_s)->text().isEmpty());
        QVERIFY(!quick()->findChild<QPushButton*>(u"CSV保存"_s)->isEnabled());
        QTest::keyClick(table(), Qt::Key_Escape);
        QVERIFY(!quick()->isVisible());
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::QuickWindowTest)
#include "quick_window_test.moc"
