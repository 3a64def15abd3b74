#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "mainwindow.h"
#include "plan.h"
#include "shell_testsupport.h"

using namespace Qt::StringLiterals;

// How a test puts an answer of another window into the main window.
using Adopt = std::function<void(torvika::MainWindow&)>;
Q_DECLARE_METATYPE(Adopt)
// What a test does in a modal dialog before its OK.
using Change = std::function<void(QDialog*)>;
Q_DECLARE_METATYPE(Change)
// One of the main window's settings or terms as a text.
using Setup = std::function<QString(torvika::MainWindow&)>;
Q_DECLARE_METATYPE(Setup)

namespace torvika {

namespace {

// 298,000 yen, 50,000 down, 30,000 added in bonus months, 12.5 % effective,
// 24 payments.
const QStringList quote = {u"298000"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s, u""_s, u""_s};

}  // namespace

// An answer of another window put into the main window's inputs is taken
// back with Ctrl+Z, pressed in a field of the main window, as long as the
// user has not typed since; otherwise Ctrl+Z is the field's own undo.
class AdoptionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    QStringList inputs() {
        QStringList texts;
        for (const auto& name : inputnames) texts << app->field(name)->text();
        return texts;
    }
    QStringList sheet() {
        QStringList texts;
        for (auto* box :
             app->window->findChild<QWidget*>(u"計算結果"_s)->findChildren<QLineEdit*>())
            texts << box->text();
        return texts;
    }
    void undo(const QString& field) {
        app->field(field)->setFocus();
        QTest::keyClick(app->field(field), Qt::Key_Z, Qt::ControlModifier);
    }

    static void usebudget(MainWindow& window, const QString& button) {
        window.findChild<QAction*>(u"mnuyosan"_s)->trigger();
        auto* budget = window.findChild<QWidget*>(u"予算から計算"_s);
        budget->findChild<QLineEdit*>(u"月々の予算"_s)->setText(u"10000"_s);
        QTest::mouseClick(budget->findChild<QPushButton*>(button), Qt::LeftButton);
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>(Settings{0, 0});
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    void ctrlZTakesBackTheAdoptedAnswer_data() {
        QTest::addColumn<Adopt>("adopt");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("adopted");
        QTest::newRow("予算から計算: the count")
            << Adopt([](MainWindow& w) { usebudget(w, u"この回数で計算"_s); }) << u"支払い回数_t"_s
            << u"20"_s;
        QTest::newRow("予算から計算: the price")
            << Adopt([](MainWindow& w) { usebudget(w, u"この代金で計算"_s); }) << u"商品代金_t"_s
            << u"367076"_s;
        QTest::newRow("回数別早見表: Enter on a row") << Adopt([](MainWindow& w) {
            w.findChild<QAction*>(u"mnuhayamihyou"_s)->trigger();
            auto* table = w.findChild<QWidget*>(u"回数別早見表"_s)->findChild<QTableView*>();
            QTest::keyClick(table, Qt::Key_Up);  // from 24 to 20 and 18
            QTest::keyClick(table, Qt::Key_Up);
            QTest::keyClick(table, Qt::Key_Return);
        }) << u"支払い回数_t"_s << u"18"_s;
    }

    void ctrlZTakesBackTheAdoptedAnswer() {
        QFETCH(Adopt, adopt);
        QFETCH(QString, field);
        QFETCH(QString, adopted);
        app->calculate(quote);
        const QStringList before = sheet();
        adopt(*app->window);
        QCOMPARE(app->field(field)->text(), adopted);
        QVERIFY(sheet() != before);

        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        undo(u"頭金_t"_s);  // from any field, not only the one the answer went to
        QCOMPARE(inputs(), quote);
        QCOMPARE(sheet(), before);
        QCOMPARE(app->window->state().plan->input.count, 24);
        QVERIFY(!app->window->findChild<QAction*>(u"mnumodosu"_s)->isEnabled());
        QVERIFY(app->modals.shown.empty());
    }

    // The answer taken twice, by two clicks or by a double click, is taken
    // back at once: 元に戻す gives the inputs of before the first.
    void anAnswerTakenTwiceIsTakenBackAtOnce_data() {
        QTest::addColumn<bool>("doubleclick");
        QTest::newRow("two clicks") << false;
        QTest::newRow("a double click") << true;
    }

    void anAnswerTakenTwiceIsTakenBackAtOnce() {
        QFETCH(bool, doubleclick);
        app->calculate(quote);
        usebudget(*app->window, u"この代金で計算"_s);
        auto* useprice = app->window->findChild<QPushButton*>(u"この代金で計算"_s);
        if (doubleclick) {  // the second press and release of the click usebudget made
            QTest::mouseDClick(useprice, Qt::LeftButton);
            QTest::mouseRelease(useprice, Qt::LeftButton);
        } else
            QTest::mouseClick(useprice, Qt::LeftButton);
        QCOMPARE(app->field(u"商品代金_t"_s)->text(), u"367076"_s);
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        undo(u"頭金_t"_s);
        QCOMPARE(inputs(), quote);
        QVERIFY(app->modals.shown.empty());
    }

    // Inputs typed since the last calculation come back as typed, right or
    // not, beside the plan the sheet showed, dimmed or not, or beside no
    // plan: 元に戻す calculates nothing and has nothing to refuse.
    void ctrlZPutsBackInputsNotCalculated_data() {
        QTest::addColumn<Adopt>("before");
        QTest::addColumn<Adopt>("adopt");
        const Adopt quickrow = [](MainWindow& w) {
            w.findChild<QAction*>(u"mnuhayamihyou"_s)->trigger();
            auto* table = w.findChild<QWidget*>(u"回数別早見表"_s)->findChild<QTableView*>();
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Return);
        };
        const auto typed = [](int input, const QString& text, bool calculate) {
            return [input, text, calculate](MainWindow& w) {
                auto* field = w.findChild<QLineEdit*>(inputnames[input]);
                field->setText(text);
                if (calculate) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            };
        };
        QTest::newRow("a rate typed wrong, 早見表") << Adopt(typed(3, u"abc"_s, false)) << quickrow;
        QTest::newRow("a count typed, 早見表") << Adopt(typed(4, u"36"_s, false)) << quickrow;
        QTest::newRow("no plan yet, 予算から計算") << Adopt([](MainWindow& w) {
            w.findChild<QAction*>(u"mnusinki"_s)->trigger();
            for (int i : {0, 1, 3}) w.findChild<QLineEdit*>(inputnames[i])->setText(quote[i]);
        }) << Adopt([](MainWindow& w) { usebudget(w, u"この回数で計算"_s); });
        QTest::newRow("a plan refused, 比較表") << Adopt([typed](MainWindow& w) {
            QTest::keyClick(w.findChild<QLineEdit*>(inputnames[0]), Qt::Key_K, Qt::ControlModifier);
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w);
            typed(3, u"abc"_s, true)(w);
        }) << Adopt([](MainWindow& w) {
            QTest::mouseClick(w.findChild<QPushButton*>(u"この案で計算_1"_s), Qt::LeftButton);
        });
    }

    void ctrlZPutsBackInputsNotCalculated() {
        QFETCH(Adopt, before);
        QFETCH(Adopt, adopt);
        app->calculate(quote);
        before(*app->window);
        const QStringList typed = inputs();
        const QStringList shown = sheet();
        const std::optional<Plan> plan = app->window->state().plan;
        auto* box = app->field(u"分割手数料結果"_s);
        const QColor colour = box->palette().color(QPalette::Active, QPalette::Text);
        const std::size_t messages = app->modals.shown.size();
        adopt(*app->window);
        QVERIFY(inputs() != typed);

        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        undo(u"頭金_t"_s);
        QCOMPARE(inputs(), typed);
        QCOMPARE(sheet(), shown);
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), colour);
        QVERIFY(app->window->state().plan == plan);
        QCOMPARE(app->modals.shown.size(), messages);
    }

    // The settings or the terms confirmed after adopting are the user's own,
    // as typing is, even unchanged, since OK keeps them for the next run:
    // 元に戻す is no longer offered, and Ctrl+Z keeps them.
    void aConfirmedSettingOrTermEndsTheAdoption_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Change>("change");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("changed");
        QTest::newRow("設定: アドオン方式") << u"mnusettei"_s << Change([](QDialog* d) {
            d->findChild<QComboBox*>(u"計算方式_c"_s)->setCurrentIndex(1);
        }) << Setup([](MainWindow& w) { return QString::number(w.state().settings.ratemode); })
                                            << u"1"_s;
        QTest::newRow("お支払い条件: 毎月10日")
            << u"mnujouken"_s
            << Change([](QDialog* d) { d->findChild<QSpinBox*>(u"お支払い日"_s)->setValue(10); })
            << Setup([](MainWindow& w) { return QString::number(w.state().terms.payday); })
            << u"10"_s;
        QTest::newRow("設定: OK as it stands")
            << u"mnusettei"_s << Change([](QDialog*) {})
            << Setup([](MainWindow& w) { return QString::number(w.state().settings.ratemode); })
            << u"0"_s;
        QTest::newRow("お支払い条件: OK as it stands")
            << u"mnujouken"_s << Change([](QDialog*) {})
            << Setup([](MainWindow& w) { return QString::number(w.state().terms.payday); })
            << u"27"_s;
    }

    void aConfirmedSettingOrTermEndsTheAdoption() {
        QFETCH(QString, command);
        QFETCH(Change, change);
        QFETCH(Setup, setup);
        QFETCH(QString, changed);
        app->calculate(quote);
        usebudget(*app->window, u"この回数で計算"_s);
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        QTimer::singleShot(0, [change] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            change(dialog);
            dialog->findChild<QAbstractButton*>(u"OK"_s)->click();
        });
        app->window->findChild<QAction*>(command)->trigger();
        QCOMPARE(setup(*app->window), changed);
        QVERIFY(!app->window->findChild<QAction*>(u"mnumodosu"_s)->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        undo(u"頭金_t"_s);
        QCOMPARE(setup(*app->window), changed);
        QCOMPARE(app->field(u"支払い回数_t"_s)->text(), u"20"_s);
        QVERIFY(app->modals.shown.empty());
    }

    // Once the user types after adopting, the inputs are theirs: Ctrl+Z
    // undoes the typing in the field and calculates nothing.
    void afterTypingCtrlZIsTheFieldsOwnUndo() {
        app->calculate(quote);
        usebudget(*app->window, u"この回数で計算"_s);
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        const QStringList adopted = sheet();
        QLineEdit* down = app->field(u"頭金_t"_s);
        down->setFocus();
        QTest::keyClick(down, Qt::Key_End);
        QTest::keyClicks(down, u"9"_s);
        QCOMPARE(down->text(), u"500009"_s);
        undo(u"頭金_t"_s);
        QCOMPARE(down->text(), u"50000"_s);
        QCOMPARE(app->field(u"支払い回数_t"_s)->text(), u"20"_s);
        QCOMPARE(sheet(), adopted);
        QVERIFY(app->modals.shown.empty());
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::AdoptionTest)
#include "adoption_test.moc"
