#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "filesizelimit.h"
#include "mainwindow.h"
#include "shell_testsupport.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

// 100,000 yen at 8.31 % add-on over 12 payments: fee 8,310, the first
// payment 9,310, the others 9,000; the fee shared by the rule of 78.
const QStringList fixture = {u"100000"_s, u""_s, u""_s, u"8.31"_s, u"12"_s, u""_s, u""_s};

const char* const fixturecsv =
    "\xEF\xBB\xBF"
    "回,支払年月,支払額,分割支払金,ボーナス加算,元金,手数料,支払後残高,一括返済額\r\n"
    "1,2027-01,9310,9310,0,8026,1284,99000,91974\r\n"
    "2,2027-02,9000,9000,0,7829,1171,90000,84145\r\n"
    "3,2027-03,9000,9000,0,7935,1065,81000,76210\r\n"
    "4,2027-04,9000,9000,0,8042,958,72000,68168\r\n"
    "5,2027-05,9000,9000,0,8148,852,63000,60020\r\n"
    "6,2027-06,9000,9000,0,8255,745,54000,51765\r\n"
    "7,2027-07,9000,9000,0,8361,639,45000,43404\r\n"
    "8,2027-08,9000,9000,0,8468,532,36000,34936\r\n"
    "9,2027-09,9000,9000,0,8574,426,27000,26362\r\n"
    "10,2027-10,9000,9000,0,8681,319,18000,17681\r\n"
    "11,2027-11,9000,9000,0,8787,213,9000,8894\r\n"
    "12,2027-12,9000,9000,0,8894,106,0,0\r\n";

}  // namespace

class ScheduleWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    QWidget* schedule() { return app->window->findChild<QWidget*>(u"お支払い予定表"_s); }
    QTableView* table() { return schedule()->findChild<QTableView*>(u"予定表"_s); }
    QString cell(int row, int column) {
        return table()->model()->index(row, column).data().toString();
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>(Settings{1, 0});  // add-on, truncate
        // A contract of 2026年10月13日: the first payment falls in 2026年11月 …
        // 2027年10月.
        app->window->applyterms(defaultterms({2026, 10, 13}));
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    void beforeACalculationItAsksForOne() {
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QCOMPARE(app->modals.shown.front().text, u"先に計算を実行してください"_s);
        QVERIFY(!schedule());
    }

    void showsFollowsSavesAndEmpties() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[4]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(schedule());
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        QCOMPARE(schedule()->windowTitle(), u"お支払い予定表"_s);
        QVERIFY(fitsthescreen(*schedule()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));

        QCOMPARE(table()->model()->rowCount(), 12);
        const QStringList header = {u"回"_s,         u"支払年月"_s,     u"支払額"_s,
                                    u"分割支払金"_s, u"ボーナス加算"_s, u"元金"_s,
                                    u"手数料"_s,     u"支払後残高"_s,   u"一括返済額"_s};
        for (int c = 0; c < header.size(); ++c)
            QCOMPARE(table()->model()->headerData(c, Qt::Horizontal).toString(), header[c]);
        QCOMPARE(cell(0, 2), u"9,310"_s);
        QCOMPARE(cell(0, 4), QString());  // no bonus: the empty text, as on the sheet
        QCOMPARE(cell(0, 6), u"1,284"_s);
        QCOMPARE(cell(5, 8), u"51,765"_s);
        QCOMPARE(cell(11, 7), QString());

        auto* month = schedule()->findChild<QComboBox*>(u"初回支払月"_s);
        QCOMPARE(month->accessibleName(), u"初回支払月"_s);
        month->setCurrentIndex(month->findText(u"2027年1月"_s));
        QCOMPARE(cell(0, 1), u"2027年1月"_s);
        QCOMPARE(cell(11, 1), u"2027年12月"_s);

        // Ctrl+S in the schedule saves its CSV, not the main window's report.
        app->modals.savepath = app->folder.filepath(u"schedule.csv"_s);
        QTest::keyClick(table(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(app->modals.savedialogs, 1);
        QFile csv(app->modals.savepath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), QByteArray(fixturecsv));
        QVERIFY(!QFile::exists(u"calc.txt"_s));

        // Nothing chosen: the clipboard keeps what the user copied before.
        QApplication::clipboard()->setText(u"before"_s);
        table()->clearSelection();
        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"before"_s);

        // Rows 1 and 6 copied under the header.
        table()->selectRow(0);
        table()->selectionModel()->select(table()->model()->index(5, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 header.join(u'\t') +
                     u"\n1\t2027年1月\t9,310\t9,310\t\t8,026\t1,284\t99,000\t91,974\n"
                     u"6\t2027年6月\t9,000\t9,000\t\t8,255\t745\t54,000\t51,765\n"_s);

        // A new plan in the main window shows at once, its rate as typed
        // with the leading zero the sheet's fee percentage leaves out.
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->field(inputnames[3])->setText(u"0.5"_s);
        app->field(inputnames[4])->setText(u"24"_s);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(table()->model()->rowCount(), 24);
        QVERIFY(schedule()->findChild<QLabel*>(u"計画"_s)->text().startsWith(
            u"商品代金 100,000円　頭金 0円　支払回数 24回　利率 0.50％（"_s));

        // New empties it and says why.
        app->window->findChild<QAction*>(u"mnusinki"_s)->trigger();
        QCOMPARE(table()->model()->rowCount(), 0);
        QVERIFY(!schedule()->findChild<QLabel*>(u"計画"_s)->text().isEmpty());
        QVERIFY(!schedule()->findChild<QPushButton*>(u"CSV保存"_s)->isEnabled());

        // Esc closes it.
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        QTest::keyClick(table(), Qt::Key_Escape);
        QVERIFY(!schedule()->isVisible());
    }

    // The month chosen in the window is the main window's, which the quote
    // prints: it outlives a new plan and a closed window, and choosing it
    // only renames the months, leaving the user's place in the table.
    void theFirstMonthChosenIsTheMainWindows() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        auto* month = schedule()->findChild<QComboBox*>(u"初回支払月"_s);
        table()->setCurrentIndex(table()->model()->index(5, 0));
        month->setCurrentIndex(month->findText(u"2027年3月"_s));
        QCOMPARE(firstmonth(app->window->state().terms), (YearMonth{2027, 3}));
        QCOMPARE(cell(0, 1), u"2027年3月"_s);
        QCOMPARE(table()->currentIndex().row(), 5);

        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->field(inputnames[4])->setText(u"24"_s);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(cell(23, 1), u"2029年2月"_s);

        QTest::keyClick(schedule(), Qt::Key_Escape);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(month->currentText(), u"2027年3月"_s);
    }

    // Closed from the month chooser and opened again, the window has the
    // keyboard in the table: Down moves a row and leaves the terms alone.
    void openedAgainTheKeyboardIsInTheTable() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QTest::keyClick(table(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(QApplication::focusWidget() != table());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!schedule()->isVisible());

        // The main window has the keyboard again, with no window manager.
        QTRY_COMPARE(QApplication::activeWindow(), app->window.get());
        const PaymentTerms before = app->window->state().terms;
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(app->window->state().terms == before);
    }

    // Tab leaves the table for the window's other controls, and Shift+Tab
    // comes back: the keyboard alone reaches CSV保存 and the month chooser.
    void tabLeavesTheTable() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QTest::keyClick(table(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != table() && schedule()->isAncestorOf(next));
        QTest::keyClick(next, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
    }

    // The arrow goes on from 12月 into the next year, up to the twelfth month
    // after the contract's, and no further.
    void theMonthArrowCrossesTheYearUpToTheLastMonthAllowed() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        auto* month = schedule()->findChild<QComboBox*>(u"初回支払月"_s);
        QCOMPARE(month->count(), 12);
        QCOMPARE(month->itemText(0), u"2026年11月"_s);
        month->setCurrentIndex(1);
        QCOMPARE(cell(0, 1), u"2026年12月"_s);
        QTest::keyClick(month, Qt::Key_Down);
        QCOMPARE(cell(0, 1), u"2027年1月"_s);
        QTest::keyClick(month, Qt::Key_End);
        QTest::keyClick(month, Qt::Key_Down);
        QCOMPARE(month->currentText(), u"2027年10月"_s);
        QCOMPARE(app->window->state().terms.monthstofirst, 12);
        QCOMPARE(cell(0, 1), u"2027年10月"_s);
    }

    // The sums of the plan under the table, worked out apart from the
    // engine: the payments add up to ⑤ (100,000 + 8,310), of which two bonus
    // months carry 10,000 each in the second case; the 元金 to 100,000 and the
    // fees to ④. The balances are left empty. The table keeps its rows, and
    // its CSV and copies (above) theirs.
    void theTotalsLineSumsThePlan_data() {
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("no bonus") << QString() << QStringList{u"合計"_s,    QString(), u"108,310"_s,
                                                              u"108,310"_s, QString(), u"100,000"_s,
                                                              u"8,310"_s,   QString(), QString()};
        QTest::newRow("bonus months")
            << u"10000"_s
            << QStringList{u"合計"_s,    QString(),  u"108,310"_s, u"88,310"_s, u"20,000"_s,
                           u"100,000"_s, u"8,310"_s, QString(),    QString()};
    }
    void theTotalsLineSumsThePlan() {
        QFETCH(QString, bonus);
        QFETCH(QStringList, totals);
        QStringList inputs = fixture;
        inputs[2] = bonus;
        app->calculate(inputs);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        auto* line = schedule()->findChild<QTableView*>(u"合計行"_s);
        QCOMPARE(line->model()->rowCount(), 1);
        QStringList cells;
        for (int c = 0; c < line->model()->columnCount(); ++c)
            cells << line->model()->index(0, c).data().toString();
        QCOMPARE(cells, totals);
        QCOMPARE(table()->model()->rowCount(), 12);
    }

    // The wheel turned over the month chooser while the table has the
    // keyboard chooses no month, and no terms; in the chooser it chooses.
    void theWheelChoosesAMonthOnlyInTheChooser() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        auto* month = schedule()->findChild<QComboBox*>(u"初回支払月"_s);
        const int first = month->currentIndex();
        const PaymentTerms terms = app->window->state().terms;
        const auto wheel = [month] {
            const QPointF at(month->rect().center());
            QWheelEvent down(at, month->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(month, &down);
        };
        wheel();
        QCOMPARE(month->currentIndex(), first);
        QVERIFY(app->window->state().terms == terms);
        month->setFocus();
        wheel();
        QCOMPARE(month->currentIndex(), first + 1);
        QCOMPARE(app->window->state().terms.monthstofirst, terms.monthstofirst + 1);
    }

    // A plan of the largest figures arriving while the window is open leaves
    // it within the screen, and so does opening it again.
    void aPlanOfHugeFiguresKeepsTheWindowOnTheScreen() {
        app->window->applysettings({0, 0});  // the effective rate: a fee of 301 digits
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->calculate({u"1e300"_s, u""_s, u""_s, u"1e10"_s, u"12"_s, u""_s, u""_s});
        QCOMPARE(app->window->state().plan->input.price, 1e300);
        QCoreApplication::processEvents();
        QVERIFY(fitsthescreen(*schedule()));
        QTest::keyClick(table(), Qt::Key_Escape);
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(fitsthescreen(*schedule()));
        // Narrowed as far as it goes, the 合計 line keeps room for a caption.
        schedule()->resize(1, schedule()->height());
        QCoreApplication::processEvents();
        auto* totals = schedule()->findChild<QLabel*>(u"合計"_s);
        QVERIFY(totals->width() >= totals->fontMetrics().horizontalAdvance(u"⑤分割支払金合計"_s));
    }

    // The 合計 line's columns stay under the table's when a shorter plan takes
    // the table's scroll bar away, and the columns widen.
    void theTotalsLineKeepsToTheColumns() {
        QStringList inputs = fixture;
        inputs[4] = u"60"_s;
        app->calculate(inputs);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        QVERIFY(table()->verticalScrollBar()->isVisible());
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->field(inputnames[4])->setText(u"3"_s);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_A, Qt::ControlModifier);
        auto* line = schedule()->findChild<QTableView*>(u"合計行"_s);
        QTRY_VERIFY(!table()->verticalScrollBar()->isVisible());
        const QHeaderView* columns = table()->horizontalHeader();
        for (int c = 0; c < columns->count(); ++c)
            QTRY_COMPARE(line->horizontalHeader()->sectionPosition(c), columns->sectionPosition(c));
    }

    // Amounts as long as the sheet shows whole are whole in every column and
    // in the 合計 line too; the table scrolls sideways instead.
    void theLargestAmountsAreShownWhole() {
        app->calculate(
            {u"99999999999"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s, u""_s, u""_s});
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(schedule()->isVisible());
        auto* line = schedule()->findChild<QTableView*>(u"合計行"_s);
        for (const QTableView* view : {static_cast<QTableView*>(table()), line}) {
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                const int widest = view->fontMetrics().horizontalAdvance(
                    view->model()->index(0, c).data().toString());
                QVERIFY2(view->columnWidth(c) > widest, qPrintable(QString::number(c)));
            }
        }
        // Scrolled sideways on its own, by a drag along it or a wheel, the
        // 合計 line takes the table with it.
        QScrollBar* theirs = table()->horizontalScrollBar();
        QVERIFY(theirs->maximum() > 0);
        line->horizontalScrollBar()->setValue(theirs->maximum() / 2);
        QCOMPARE(theirs->value(), theirs->maximum() / 2);
        line->horizontalScrollBar()->setValue(line->horizontalScrollBar()->maximum());
        QCOMPARE(line->horizontalScrollBar()->value(), theirs->value());
    }

    // However far a long plan is scrolled, the totals stay under the rows,
    // column under column. A new plan starts at its first payment; New
    // leaves no totals behind.
    void aNewPlanShowsItsTopAndTheTotalsStay_data() {
        QTest::addColumn<QString>("count");
        QTest::newRow("a shorter plan") << u"24"_s;
        QTest::newRow("a plan as long") << u"600"_s;
    }
    void aNewPlanShowsItsTopAndTheTotalsStay() {
        QFETCH(QString, count);
        QStringList inputs = fixture;
        inputs[4] = u"600"_s;
        app->calculate(inputs);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        auto* line = schedule()->findChild<QTableView*>(u"合計行"_s);
        table()->scrollTo(table()->model()->index(578, 0));
        QVERIFY(table()->verticalScrollBar()->value() > 0);
        QVERIFY(line->isVisible());
        QVERIFY(line->geometry().top() >= table()->geometry().bottom());
        for (int c = 0; c < table()->model()->columnCount() - 1; ++c)
            QCOMPARE(line->columnViewportPosition(c), table()->columnViewportPosition(c));

        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        inputs[0] = u"120000"_s;
        inputs[4] = count;
        app->calculate(inputs);
        QCOMPARE(table()->model()->rowCount(), count.toInt());
        QCOMPARE(table()->verticalScrollBar()->value(), 0);
        QCOMPARE(line->model()->index(0, 5).data().toString(), u"120,000"_s);

        app->window->findChild<QAction*>(u"mnusinki"_s)->trigger();
        QVERIFY(!line->isVisible());
    }

    // A write that fails half-way leaves the old file as it was.
    void aFailedSaveKeepsTheOldFile() {
        app->calculate(fixture);
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        app->modals.savepath = app->folder.filepath(u"schedule.csv"_s);
        QFile old(app->modals.savepath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        {
            const FileSizeLimit limit(100);
            QTest::mouseClick(schedule()->findChild<QPushButton*>(u"CSV保存"_s), Qt::LeftButton);
        }
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QVERIFY(
            app->modals.shown.front().text.startsWith(u"schedule.csv を保存できませんでした\n"_s));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(app->folder.path()).entryList(QDir::Files), QStringList{u"schedule.csv"_s});
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::ScheduleWindowTest)
#include "schedule_window_test.moc"
