#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "comparewindow.h"
#include "mainwindow.h"
#include "pdfreader.h"
#include "rememberedterms.h"
#include "shell_testsupport.h"
#include "testfiles.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

// The three plans of the engine's fixture, under terms of a contract made on
// 10 April 2026: 300,000 over 24 at 12 %; with 60,000 down, 20,000 in July
// and December, 6 % add-on over 36; over a single payment, with incomes.
const QStringList plan1 = {u"300000"_s, u""_s, u""_s, u"12"_s, u"24"_s, u""_s, u""_s};
const QStringList plan2 = {u"300000"_s, u"60000"_s, u"20000"_s, u"6"_s, u"36"_s, u""_s, u""_s};
const QStringList plan3 = {u"300000"_s, u""_s, u""_s, u"12"_s, u"1"_s, u"250000"_s, u"500000"_s};

const PaymentTerms april = defaultterms({2026, 4, 10});

PaymentTerms chosenmonths() {
    PaymentTerms terms = april;
    terms.bonusrule = BonusRule::chosenmonths;
    return terms;
}

}  // namespace

// 計算 → 比較表に追加 (Ctrl+K) sets the plan on the sheet beside the others;
// the 比較表 adopts, removes, saves, copies and prints them.
class CompareWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    CompareWindow* compare() const { return app->window->findChild<CompareWindow*>(); }
    QTableView* table() const { return compare()->table(); }
    QString cell(int row, int column) const {
        return table()->model()->index(row, column).data().toString();
    }
    int rowof(const QString& caption) const {
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            if (table()->model()->headerData(row, Qt::Vertical).toString() == caption) return row;
        return -1;
    }
    QStringList inputs() const {
        QStringList texts;
        for (const auto& name : inputnames) texts << app->field(name)->text();
        return texts;
    }

    // A window's shortcuts act once it is the active one, after a message
    // box too.
    static void activate(QWidget* window) {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    void calculate(const QStringList& texts) {
        activate(app->window.get());
        app->calculate(texts);
    }

    // Ctrl+K from inside a field, the cursor at its start, where a line
    // edit would delete the line.
    void addbykeyboard() {
        activate(app->window.get());
        QLineEdit* price = app->field(inputnames[0]);
        price->setFocus();
        price->setCursorPosition(0);
        const QString before = price->text();
        QTest::keyClick(price, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(price->text(), before);
    }

    void calculateandadd(const QStringList& texts, Settings settings, const PaymentTerms& terms) {
        app->window->applysettings(settings);
        app->window->applyterms(terms);
        calculate(texts);
        addbykeyboard();
    }

    void addthree() {
        calculateandadd(plan1, {0, 0}, april);
        calculateandadd(plan2, {1, 0}, chosenmonths());
        calculateandadd(plan3, {0, 0}, april);
        QCOMPARE(table()->model()->columnCount(), 3);
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>(Settings{0, 0});
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    // The plan as it was calculated goes in, not the inputs typed since; a
    // column is chosen with the arrow keys, Enter adopts it with its
    // settings and terms, Ctrl+Z takes that back, Delete removes one.
    void addAdoptAndRemoveByKeyboard() {
        calculateandadd(plan1, {0, 0}, april);
        QTRY_COMPARE(QApplication::activeWindow(), compare());
        QCOMPARE(compare()->windowTitle(), u"比較表"_s);
        calculateandadd(plan2, {1, 0}, chosenmonths());
        app->window->applysettings({0, 0});
        app->window->applyterms(april);
        calculate(plan3);
        app->field(u"頭金_t"_s)->setText(u"1000"_s);  // typed, not calculated
        addbykeyboard();
        QCOMPARE(table()->model()->columnCount(), 3);
        QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(), u"案3"_s);
        QCOMPARE(cell(rowof(u"頭金"_s), 2), QString());
        QCOMPARE(cell(rowof(u"分割払手数料"_s), 1), u"14,400 (\u221224,529)"_s);
        QCOMPARE(cell(rowof(u"ボーナス月"_s), 1), u"7月・12月"_s);
        QCOMPARE(cell(rowof(u"利率計算方式"_s), 1), u"アドオン"_s);

        // The last one added has the keyboard; Left goes to 案2.
        activate(compare());
        table()->setFocus();
        QCOMPARE(table()->currentIndex().column(), 2);
        QTest::keyClick(table(), Qt::Key_Left);
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(inputs(), plan2);
        QCOMPARE(app->window->state().settings, (Settings{1, 0}));
        QCOMPARE(app->window->state().terms, chosenmonths());
        QCOMPARE(app->window->state().plan->fee, 14400);
        QCOMPARE(app->window->findChild<QLineEdit*>(u"分割手数料結果"_s)->text(), u"14,400"_s);

        activate(app->window.get());
        app->field(u"商品代金_t"_s)->setFocus();
        QTest::keyClick(app->field(u"商品代金_t"_s), Qt::Key_Z, Qt::ControlModifier);
        QStringList edited = plan3;
        edited[1] = u"1000"_s;
        QCOMPARE(inputs(), edited);
        QCOMPARE(app->window->state().settings, (Settings{0, 0}));
        QCOMPARE(app->window->state().terms, april);

        activate(compare());
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Home);
        QTest::keyClick(table(), Qt::Key_Left);
        QCOMPARE(table()->currentIndex().column(), 0);
        QTest::keyClick(table(), Qt::Key_Delete);
        // 案2 is 案1 now, and the others are measured against it.
        QCOMPARE(table()->model()->columnCount(), 2);
        QCOMPARE(cell(rowof(u"分割払手数料"_s), 0), u"14,400"_s);
        QCOMPARE(cell(rowof(u"分割払手数料"_s), 1), u"2,999 (\u221211,401)"_s);
        QCOMPARE(compare()->setups().front().settings, (Settings{1, 0}));

        // The buttons under a column do the same.
        QTest::mouseClick(compare()->findChild<QPushButton*>(u"この案で計算_2"_s), Qt::LeftButton);
        QCOMPARE(inputs(), plan3);
        QTest::mouseClick(compare()->findChild<QPushButton*>(u"削除_1"_s), Qt::LeftButton);
        QCOMPARE(table()->model()->columnCount(), 1);
        QCOMPARE(cell(rowof(u"支払回数"_s), 0), u"1"_s);
        QVERIFY2(app->modals.messages().isEmpty(), qPrintable(app->modals.messages().join(u'\n')));
    }

    // Four plans, two of them with the largest amounts the sheet shows whole:
    // every figure and its difference is whole in its column.
    void theLargestFiguresAreShownWhole() {
        for (const QString& price : {u"99999999999"_s, u"298000"_s, u"1234567890"_s, u"5000000"_s})
            calculateandadd({price, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s, u""_s, u""_s},
                            {0, 0}, april);
        QTRY_VERIFY(compare()->isVisible());
        QVERIFY(fitsthescreen(*compare()));
        for (int row = 0; row < table()->model()->rowCount() - 1; ++row) {  // not the buttons
            for (int column = 0; column < 4; ++column) {
                const int width = table()->fontMetrics().horizontalAdvance(cell(row, column));
                QVERIFY2(table()->columnWidth(column) > width, qPrintable(cell(row, column)));
            }
        }
    }

    // Enter and Delete act on the column chosen in the table only while the
    // table has the keyboard: on a button of another plan they would adopt
    // or remove a plan the user is not looking at. There Tab reaches the
    // plans' buttons first, and Enter presses the one it is on.
    void keysOnAPlansButtonActOnThatPlanAlone() {
        calculateandadd(plan1, {0, 0}, april);
        calculateandadd(plan2, {0, 0}, april);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QTest::keyClick(table(), Qt::Key_Home);
        QCOMPARE(table()->currentIndex().column(), 0);
        QTest::keyClick(table(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"この案で計算_1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* adopt2 = compare()->findChild<QPushButton*>(u"この案で計算_2"_s);
        QCOMPARE(QApplication::focusWidget(), adopt2);
        QTest::keyClick(adopt2, Qt::Key_Delete);
        QCOMPARE(table()->model()->columnCount(), 2);

        auto* remove2 = compare()->findChild<QPushButton*>(u"削除_2"_s);
        remove2->setFocus();
        QTest::keyClick(remove2, Qt::Key_Return);
        QCOMPARE(table()->model()->columnCount(), 1);
        QTest::keyClick(table(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(inputs(), plan1);
    }

    // A double click on a plan's 削除 removes that plan alone, though the
    // next plan's button takes its place under the pointer.
    void aDoubleClickRemovesOnePlan() {
        addthree();
        auto* remove2 = compare()->findChild<QPushButton*>(u"削除_2"_s);
        const QPoint at = remove2->mapTo(compare(), remove2->rect().center());
        QTest::mouseClick(remove2, Qt::LeftButton);
        QCOMPARE(table()->model()->columnCount(), 2);
        QCoreApplication::processEvents();
        auto* under = qobject_cast<QPushButton*>(compare()->childAt(at));
        QVERIFY(under);
        QTest::mouseDClick(under, Qt::LeftButton);
        QTest::mouseRelease(under, Qt::LeftButton);
        QCOMPARE(table()->model()->columnCount(), 2);
        QVERIFY(app->modals.shown.empty());
    }

    // Closed from a button and opened again by Ctrl+K, the window has the
    // keyboard in the table, where Enter and Delete act on a plan.
    void openedAgainTheKeyboardIsInTheTable() {
        calculateandadd(plan1, {0, 0}, april);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QTest::keyClick(table(), Qt::Key_Tab);
        QTRY_VERIFY(QApplication::focusWidget() != table());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!compare()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), app->window.get());
        calculateandadd(plan2, {0, 0}, april);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
    }

    // A compared plan adopted makes its terms the ones kept for the next run.
    // A count then picked in the 早見表 and taken back with Ctrl+Z leaves
    // them kept: the terms kept before the adoption are not put back.
    void undoingACountPickedAfterAnAdoptionKeepsTheAdoptedTerms() {
        calculateandadd(plan2, {1, 0}, chosenmonths());
        app->window->applyterms(april);
        QTest::mouseClick(compare()->findChild<QPushButton*>(u"この案で計算_1"_s), Qt::LeftButton);
        QVERIFY(rememberedterms(april) == chosenmonths());

        app->window->findChild<QAction*>(u"mnuhayamihyou"_s)->trigger();
        auto* quick = app->window->findChild<QWidget*>(u"回数別早見表"_s)->findChild<QTableView*>();
        QTest::keyClick(quick, Qt::Key_Up);
        QTest::keyClick(quick, Qt::Key_Return);
        QVERIFY(inputs() != plan2);
        activate(app->window.get());
        app->field(u"商品代金_t"_s)->setFocus();
        QTest::keyClick(app->field(u"商品代金_t"_s), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(inputs(), plan2);
        QVERIFY(app->window->state().terms == chosenmonths());
        QVERIFY(rememberedterms(april) == chosenmonths());
    }

    // A plan adopted twice is taken back at once, its terms and the terms
    // kept for the next run with it.
    void aPlanAdoptedTwiceIsTakenBackAtOnce() {
        calculateandadd(plan2, {1, 0}, chosenmonths());
        app->window->applyterms(april);
        auto* adopt1 = compare()->findChild<QPushButton*>(u"この案で計算_1"_s);
        QTest::mouseClick(adopt1, Qt::LeftButton);
        QTest::mouseClick(adopt1, Qt::LeftButton);
        QVERIFY(rememberedterms(april) == chosenmonths());
        activate(app->window.get());
        app->field(u"商品代金_t"_s)->setFocus();
        QTest::keyClick(app->field(u"商品代金_t"_s), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(app->window->state().terms == april);
        QVERIFY(rememberedterms(april) == april);
    }

    // The CSV is the engine's for the same plans, byte for byte; the copy
    // is what the window shows, differences and all.
    void csvAndCopy() {
        addthree();
        activate(compare());
        app->modals.savepath = app->folder.filepath(u"compare.csv"_s);
        QTest::keyClick(table(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(app->modals.savedialogs, 1);
        // Enter presses the focused button, as Space does.
        auto* save = compare()->findChild<QPushButton*>(u"CSV保存"_s);
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(app->modals.savedialogs, 2);
        const std::string expected =
            readfile(std::filesystem::path(TORVIKA_FIXTURES) / "compare-three.csv");
        QVERIFY(!expected.empty());
        QCOMPARE(readfile(app->modals.savepath.toStdString()), expected);

        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 19);  // the header, 17 rows and the end of the last
        QCOMPARE(lines[0], u"\t案1\t案2\t案3"_s);
        QCOMPARE(lines[rowof(u"1回目"_s) + 1],
                 u"1回目\t14,629\t4,900 (\u22129,729)\t302,999 (+288,370)"_s);
        QVERIFY(app->modals.messages().isEmpty());
    }

    // One landscape page: the quote's fields over the table, every caption
    // with every figure as the window shows it.
    // The share of income goes on paper only when 見積書の項目 asks for it,
    // as on the quote; 備考 goes under the plans.
    void pdfStatesEveryFigure_data() {
        QTest::addColumn<bool>("showincome");
        QTest::newRow("income asked for") << true;
        QTest::newRow("income not asked for") << false;
    }

    void pdfStatesEveryFigure() {
        QFETCH(bool, showincome);
        addthree();
        app->modals.quotefields = [showincome](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(u"お客様名"_s)->setText(u"山田太郎"_s);
            dialog->findChild<QPlainTextEdit*>(u"備考"_s)->setPlainText(u"金利キャンペーン適用"_s);
            dialog->findChild<QCheckBox*>(u"収入と支払い割合を載せる"_s)->setChecked(showincome);
            dialog->accept();
        };
        const QString pdf = app->folder.filepath(u"compare.pdf"_s);
        app->modals.savepath = pdf;
        QTest::mouseClick(compare()->findChild<QPushButton*>(u"PDFに保存"_s), Qt::LeftButton);
        QCOMPARE(app->modals.quotefieldsdialogs, 1);
        QVERIFY2(app->modals.messages().isEmpty(), qPrintable(app->modals.messages().join(u'\n')));
        QCOMPARE(pdfpages(pdf), 1);
        const QString text = pdftext(pdf, 1);
        QStringList lines = {u"お支払いプランの比較"_s, u"山田太郎 様"_s,
                             u"作成日 "_s + QDate::currentDate().toString(u"yyyy年M月d日"_s),
                             u"案1 案2 案3"_s};
        const QString payratio = u"平均支払い割合"_s;
        for (int row = 0; row < table()->model()->rowCount() - 1; ++row) {  // not the buttons
            QStringList cells = {table()->model()->headerData(row, Qt::Vertical).toString()};
            if (cells.front() == payratio && !showincome) continue;
            for (int column = 0; column < 3; ++column) cells << cell(row, column);
            lines << cells.join(u' ');
        }
        lines << u"備考 金利キャンペーン適用"_s;
        QCOMPARE(lines.size(), showincome ? 22 : 21);
        QCOMPARE(missingline(text, lines), QString());
        QCOMPARE(text.contains(payratio), showincome);
    }

    // Nothing is made before it is needed; without a plan there is nothing
    // to add; a fifth plan is refused and the four stay, in the window
    // brought back, closed as it was, where one can be removed.
    void noPlanAndTheFifthRefused() {
        QVERIFY(!compare());
        addbykeyboard();
        QCOMPARE(app->modals.messages(), QStringList{u"先に計算を実行してください"_s});
        QVERIFY(!compare());

        calculate(plan1);
        for (int i = 0; i < 4; ++i) addbykeyboard();
        QVERIFY(compare());
        QCOMPARE(table()->model()->columnCount(), 4);
        QTest::keyClick(table(), Qt::Key_Escape);
        QVERIFY(!compare()->isVisible());
        addbykeyboard();
        QCOMPARE(app->modals.messages().last(), u"比較できるのは4件までです"_s);
        QCOMPARE(table()->model()->columnCount(), 4);
        QVERIFY(compare()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), compare());
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::CompareWindowTest)
#include "compare_window_test.moc"
