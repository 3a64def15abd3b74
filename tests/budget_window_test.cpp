#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "mainwindow.h"
#include "shell_testsupport.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

// 298,000 yen, 50,000 down, 30,000 added in bonus months, 12.5 % effective,
// 24 payments.
const QStringList quote = {u"298000"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s, u""_s, u""_s};

double yen(const QString& text) { return QString(text).remove(u',').toDouble(); }

}  // namespace

class BudgetWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    QString sheet(const QString& name) { return app->field(name)->text(); }
    QWidget* budget() { return app->window->findChild<QWidget*>(u"予算から計算"_s); }
    QLineEdit* monthly() { return budget()->findChild<QLineEdit*>(u"月々の予算"_s); }
    QString answer(const QString& name) { return budget()->findChild<QLabel*>(name)->text(); }
    QPushButton* button(const QString& name) { return budget()->findChild<QPushButton*>(name); }

    void openbudget() {
        app->window->findChild<QAction*>(u"mnuyosan"_s)->trigger();
        QVERIFY(budget());
        QTRY_VERIFY(budget()->isActiveWindow());
    }
    // What the sheet shows for the two monthly payments, both within budget.
    void paymentswithin(double limit) {
        QVERIFY(!sheet(u"分割支払金1結果"_s).isEmpty());
        QVERIFY(yen(sheet(u"分割支払金1結果"_s)) <= limit);
        QVERIFY(yen(sheet(u"分割支払金2結果"_s)) <= limit);
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>(Settings{0, 0});  // effective, truncate
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    // Worked out by trying every count and every price apart from the
    // engine: 19 payments need 10,600 a month; at 24 payments 367,077 yen
    // would need a first payment of 10,001.
    void answersGoIntoTheMainWindow() {
        app->calculate(quote);
        openbudget();
        QCOMPARE(budget()->windowTitle(), u"予算から計算"_s);
        QCOMPARE(monthly()->accessibleName(), u"月々の予算"_s);
        QCOMPARE(monthly()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(button(u"この回数で計算"_s)->accessibleName(), u"この回数で計算(N)"_s);
        QVERIFY(!button(u"この回数で計算"_s)->isEnabled());  // nothing asked yet

        monthly()->setText(u"１００００"_s);  // read as the main window reads
        QCOMPARE(answer(u"最少回数"_s),
                 u"最少の支払回数　20回（1回目 9,314円、2回目以降 9,300円）"_s);
        QCOMPARE(answer(u"最高代金"_s),
                 u"最高の商品代金　367,076円（24回払い、1回目 10,000円、2回目以降 10,000円）"_s);

        // Enter on the button that has the keyboard presses it.
        button(u"この回数で計算"_s)->setFocus();
        QTest::keyClick(button(u"この回数で計算"_s), Qt::Key_Return);
        QCOMPARE(sheet(u"支払い回数_t"_s), u"20"_s);
        paymentswithin(10000);
        // The price answer follows the new count.
        QCOMPARE(answer(u"最高代金"_s),
                 u"最高の商品代金　308,859円（20回払い、1回目 10,000円、2回目以降 9,900円）"_s);

        QTest::mouseClick(button(u"この代金で計算"_s), Qt::LeftButton);
        QCOMPARE(sheet(u"商品代金_t"_s), u"308859"_s);
        QCOMPARE(sheet(u"商品代金結果"_s), u"308,859"_s);
        paymentswithin(10000);
        QVERIFY(app->modals.shown.empty());
    }

    // Without a plan the answers start from the inputs as typed, and follow
    // new settings at once, as opening the window again would show them.
    void followsTheTypedInputsAndTheSettingsWithoutAPlan() {
        app->type(quote);
        openbudget();
        monthly()->setText(u"10000"_s);
        QCOMPARE(answer(u"最少回数"_s),
                 u"最少の支払回数　20回（1回目 9,314円、2回目以降 9,300円）"_s);
        const QString effective = answer(u"最高代金"_s);
        app->window->applysettings(Settings{1, 0});  // add-on
        const QString addon = answer(u"最高代金"_s);
        QVERIFY(addon != effective);
        QTest::keyClick(monthly(), Qt::Key_Escape);
        openbudget();
        QCOMPARE(answer(u"最高代金"_s), addon);
        QVERIFY(app->modals.shown.empty());
    }

    // Typing in the main window, without calculating, changes the inputs the
    // answers start from: the answer taken is still within the budget.
    void answersFollowTypingInTheMainWindow() {
        app->calculate(quote);
        openbudget();
        monthly()->setText(u"10000"_s);
        QLineEdit* price = app->field(u"商品代金_t"_s);
        price->setFocus();
        QTest::keyClick(price, Qt::Key_End);
        QTest::keyClick(price, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(price, u"500000"_s);
        QTest::mouseClick(button(u"この回数で計算"_s), Qt::LeftButton);
        QCOMPARE(sheet(u"商品代金結果"_s), u"500,000"_s);
        paymentswithin(10000);
        QVERIFY(app->modals.shown.empty());
    }

    void aBudgetTooSmallHasNoAnswer() {
        app->calculate(quote);
        openbudget();
        QTest::keyClicks(monthly(), u"99"_s);
        QCOMPARE(answer(u"最少回数"_s), u"この予算で収まる支払回数はありません"_s);
        QCOMPARE(answer(u"最高代金"_s), u"24回払いでこの予算に収まる商品代金はありません"_s);
        QVERIFY(!button(u"この回数で計算"_s)->isEnabled());
        QVERIFY(!button(u"この代金で計算"_s)->isEnabled());
        QTest::keyClick(monthly(), Qt::Key_Escape);
        QVERIFY(!budget()->isVisible());
    }

    // Inputs no budget could make a plan of are named, not the budget: the
    // main window's own refusal says what to mend.
    void inputsNoBudgetCanMendAreNamed_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("price");
        QTest::newRow("a rate that is none") << 3 << u"abc"_s << u"利率を正しく入力してください"_s
                                             << u"利率を正しく入力してください"_s;
        QTest::newRow("a down payment above the price")
            << 1 << u"350000"_s << u"頭金入力が多すぎます"_s << QString();
        QTest::newRow("no count") << 4 << u""_s << QString()
                                  << u"支払い回数を正しく入力してください"_s;
    }
    void inputsNoBudgetCanMendAreNamed() {
        QFETCH(int, input);
        QFETCH(QString, typed);
        QFETCH(QString, count);
        QFETCH(QString, price);
        QStringList texts = quote;
        texts[input] = typed;
        app->type(texts);
        openbudget();
        monthly()->setText(u"100000000"_s);
        if (!count.isEmpty()) QCOMPARE(answer(u"最少回数"_s), count);
        if (!price.isEmpty()) QCOMPARE(answer(u"最高代金"_s), price);
    }

    // Before a calculation the window says what the other plan windows say,
    // and still answers from the inputs as typed; a plan takes the line away.
    void withoutAPlanItSaysSo() {
        app->type(quote);
        openbudget();
        const QString noplan = u"計算結果がありません。入力を確かめて計算を実行してください。"_s;
        QCOMPARE(answer(u"計画"_s), noplan);
        QVERIFY(budget()->findChild<QLabel*>(u"計画"_s)->isVisible());
        monthly()->setText(u"10000"_s);
        QVERIFY(button(u"この回数で計算"_s)->isEnabled());
        QAction* calculate = app->window->findChild<QAction*>(u"mnukeisanjikou"_s);
        calculate->trigger();
        QVERIFY(!budget()->findChild<QLabel*>(u"計画"_s)->isVisible());
        app->field(u"商品代金_t"_s)->setText(u"abc"_s);
        calculate->trigger();
        QVERIFY(budget()->findChild<QLabel*>(u"計画"_s)->isVisible());
    }

    // The longest answers the sheet shows whole take two lines, under the
    // line of a window without a plan too: the window grows taller for them.
    void aLongAnswerTakesTwoLines() {
        app->type(quote);
        openbudget();
        const int width = budget()->width();
        monthly()->setText(u"999999999999"_s);
        QTest::qWait(0);
        QCOMPARE(budget()->width(), width);
        QVERIFY(button(u"この代金で計算"_s)->isEnabled());
        const QLabel* price = budget()->findChild<QLabel*>(u"最高代金"_s);
        QVERIFY(price->height() >= price->heightForWidth(price->width()));
        QVERIFY(price->geometry().bottom() < budget()->height());
    }

    void aBudgetThatIsNoAmountAboveZeroIsAskedFor_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString askfor = u"月々の予算を正しく入力してください"_s;
        QTest::newRow("letters") << u"abc"_s << askfor;
        QTest::newRow("negative") << u"-5000"_s << askfor;
        QTest::newRow("zero") << u"0"_s << askfor;
        QTest::newRow("beyond every number") << u"1e999"_s << askfor;
        QTest::newRow("empty: nothing asked yet") << u"　"_s << QString();
    }

    void aBudgetThatIsNoAmountAboveZeroIsAskedFor() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        app->calculate(quote);
        openbudget();
        monthly()->setText(u"10000"_s);  // an answer first, to see it go
        monthly()->setText(typed);
        QCOMPARE(answer(u"最少回数"_s), shown);
        QCOMPARE(answer(u"最高代金"_s), QString());
        QVERIFY(!button(u"この回数で計算"_s)->isEnabled());
        QVERIFY(!button(u"この代金で計算"_s)->isEnabled());
    }

    // The highest price for this budget would be 1,797,007,158,248,612,823,040
    // yen: more than the sheet's boxes show whole.
    void anAnswerTheSheetCannotShowIsNotOffered() {
        app->calculate(quote);
        openbudget();
        const int width = budget()->width();
        // Key by key, each answer laid out before the next key, as a user
        // types: none widens the window.
        for (int nines = 1; nines <= 20; ++nines) {
            QTest::keyClick(monthly(), Qt::Key_9);
            QTest::qWait(0);
            QCOMPARE(budget()->width(), width);
        }
        QCOMPARE(answer(u"最高代金"_s), u"表示できる範囲を超えています"_s);
        QVERIFY(!button(u"この代金で計算"_s)->isEnabled());
        QCOMPARE(answer(u"最少回数"_s), u"最少の支払回数　1回（1回目 250,583円）"_s);
        QVERIFY(button(u"この回数で計算"_s)->isEnabled());
        QCOMPARE(sheet(u"商品代金_t"_s), u"298000"_s);
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::BudgetWindowTest)
#include "budget_window_test.moc"
