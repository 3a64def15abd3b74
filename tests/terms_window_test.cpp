#include <sys/stat.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "mainwindow.h"
#include "shell_testsupport.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

// 298,000 yen, 50,000 down, a 30,000 bonus addition, 12.5 %, 10 payments:
// 6回ごと puts one bonus on payment 6.
const QStringList fixture = {u"298000"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"10"_s, u""_s, u""_s};

// The terms a user keeps, in one comparable line.
QString kept(const PaymentTerms& t) {
    return u"pay day %1, %2 %3/%4, first after %5"_s.arg(t.payday)
        .arg(t.bonusrule == BonusRule::everysixth ? u"every sixth"_s : u"chosen"_s)
        .arg(t.bonusmonths[0])
        .arg(t.bonusmonths[1])
        .arg(t.monthstofirst);
}

const QString defaults = kept(PaymentTerms{});

CalendarDate today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

// A key pressed where the keyboard is in the dialog.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// 指定月 by its access key, which clicks the option a moment later, as it
// shows the click.
void pickchosenmonths(QDialog* dialog) {
    press(Qt::Key_M, Qt::AltModifier);
    auto* option = dialog->findChild<QRadioButton*>(u"指定月"_s);
    (void)QTest::qWaitFor([option] { return option->isChecked(); });
}

}  // namespace

class TermsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    QString sheet(const QString& name) { return app->field(name)->text(); }
    QWidget* schedule() { return app->window->findChild<QWidget*>(u"お支払い予定表"_s); }
    QString schedulecell(int row, int column) {
        auto* table = schedule()->findChild<QTableView*>(u"予定表"_s);
        return table->model()->index(row, column).data().toString();
    }
    void openschedule() {
        QTest::keyClick(app->field(inputnames[0]), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(schedule()));
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    // Ctrl+J from inside a field; the pay day, 指定月 and both months chosen
    // with the keyboard; OK. The first payment in 2027年4月: 8月 is payment 5
    // and 1月 payment 10, two bonus payments where 6回ごと gives one.
    void theDialogByKeyboardMovesTheSheetAndTheSchedule() {
        app->calculate(fixture);
        QCOMPARE(sheet(u"ボーナス併用回数結果"_s), u"1"_s);
        openschedule();

        QString title;
        QStringList names;
        interms(*app, [&](QDialog* dialog) {
            title = dialog->windowTitle();
            for (const QWidget* control : dialog->findChildren<QWidget*>())
                if (!control->accessibleName().isEmpty()) names << control->accessibleName();
            dialog->findChild<QDateEdit*>(u"契約日"_s)->setDate(QDate(2027, 3, 13));
            press(Qt::Key_P, Qt::AltModifier);  // お支払い日
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            pickchosenmonths(dialog);
            press(Qt::Key_1, Qt::AltModifier);  // ボーナス月1, 7月
            press(Qt::Key_Down);
            press(Qt::Key_2, Qt::AltModifier);  // ボーナス月2, 12月
            press(Qt::Key_Home);
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        });
        QCOMPARE(title, u"お支払い条件"_s);
        QCOMPARE(app->window->findChild<QAction*>(u"mnujouken"_s)->text(),
                 u"お支払い条件(&J)..."_s);
        names.sort();
        QCOMPARE(names,
                 (QStringList{u"6回ごと"_s, u"お支払い日"_s, u"ボーナス月"_s, u"ボーナス月1"_s,
                              u"ボーナス月2"_s, u"初回お支払い月"_s, u"契約日"_s, u"指定月"_s}));

        QCOMPARE(kept(app->window->state().terms), u"pay day 25, chosen 8/1, first after 1"_s);
        QCOMPARE(sheet(u"ボーナス併用回数結果"_s), u"2"_s);
        QStringList bonusrows;
        for (int row = 0; row < 10; ++row)
            if (!schedulecell(row, 4).isEmpty()) bonusrows << schedulecell(row, 1);
        QCOMPARE(bonusrows, (QStringList{u"2027年8月"_s, u"2028年1月"_s}));
        QVERIFY(schedule()->findChild<QLabel*>(u"計画"_s)->text().endsWith(
            u"　毎月25日払い　ボーナス 8月・1月"_s));

        // The 早見表 counts the same bonus payments.
        app->window->findChild<QAction*>(u"mnuhayamihyou"_s)->trigger();
        auto* quick = app->window->findChild<QTableView*>(u"早見表"_s);
        QVERIFY(quick);
        const QModelIndex row10 =
            quick->model()->match(quick->model()->index(0, 0), Qt::DisplayRole, u"10"_s).value(0);
        QCOMPARE(quick->model()->index(row10.row(), 8).data().toString(), u"2"_s);

        // The terms are not among the two lines of the settings file.
        QVERIFY(!QFile::exists(u"torvk.inf"_s));
    }

    void escapeCancelsAndChangesNothing() {
        app->calculate(fixture);
        const PaymentTerms before = app->window->state().terms;
        interms(*app, [](QDialog* dialog) {
            press(Qt::Key_P, Qt::AltModifier);
            press(Qt::Key_Up);
            pickchosenmonths(dialog);
            press(Qt::Key_Escape);
        });
        QVERIFY(app->window->state().terms == before);
        QCOMPARE(sheet(u"ボーナス併用回数結果"_s), u"1"_s);
    }

    // Two bonus months in ten payments can ask more of the bonuses than the
    // whole plan is worth, where 6回ごと's one bonus did not: the plan is gone,
    // as after a rejected calculation, the message says why and the cursor
    // waits in the price it names. The windows following the plan empty
    // before the message comes, not behind it.
    void termsThatRefuseThePlanLeaveNone() {
        app->calculate({u"100000"_s, u""_s, u"55000"_s, u"12.5"_s, u"10"_s, u""_s, u""_s});
        QVERIFY(app->window->state().plan);
        app->window->findChild<QLineEdit*>(u"支払い回数_t"_s)->setFocus();
        std::optional<std::size_t> messageswhengone;
        connect(app->window.get(), &MainWindow::planchanged, this, [&](const PlanState& state) {
            if (!state.plan) messageswhengone = app->modals.shown.size();
        });
        PaymentTerms chosen = defaultterms({2027, 3, 13});
        chosen.bonusrule = BonusRule::chosenmonths;
        app->window->applyterms(chosen);
        QVERIFY(!app->window->state().plan);
        QCOMPARE(messageswhengone, std::optional<std::size_t>(0));
        QCOMPARE(app->modals.shown.size(), std::size_t(1));
        QVERIFY(app->modals.shown.front().text.contains(u"ボーナス"_s));
        auto* field = qobject_cast<QLineEdit*>(app->window->focusWidget());
        QVERIFY(field);
        QCOMPARE(field->objectName(), u"商品代金_t"_s);
        QCOMPARE(field->selectedText(), u"100000"_s);
    }

    // A Japanese input method commits full-width digits: the pay day and the
    // contract's year take them as the main window's inputs do.
    void fullWidthDigitsAreTakenAsTyped() {
        interms(*app, [](QDialog* dialog) {
            const auto commit = [](QWidget* control, const QString& digits) {
                QInputMethodEvent composing(digits, {});
                QApplication::sendEvent(control, &composing);
                QInputMethodEvent committed;
                committed.setCommitString(digits);
                QApplication::sendEvent(control, &committed);
            };
            auto* payday = dialog->findChild<QSpinBox*>(u"お支払い日"_s);
            payday->setFocus();
            auto* days = payday->findChild<QLineEdit*>();
            days->setSelection(2, days->text().size() - 3);  // between 毎月 and 日
            commit(payday, u"１０"_s);
            auto* contract = dialog->findChild<QDateEdit*>(u"契約日"_s);
            contract->setFocus();
            contract->setSelectedSection(QDateTimeEdit::YearSection);
            commit(contract, u"２０２８"_s);
            press(Qt::Key_Return);
        });
        QCOMPARE(app->window->state().terms.payday, 10);
        QCOMPARE(app->window->state().terms.contract.year, 2028);
    }

    // A later contract date keeps the first payment as many months after it.
    void aNewContractDateMovesTheFirstMonthWithIt() {
        QStringList months;
        interms(*app, [&](QDialog* dialog) {
            auto* first = dialog->findChild<QComboBox*>(u"初回お支払い月"_s);
            dialog->findChild<QDateEdit*>(u"契約日"_s)->setDate(QDate(2027, 11, 30));
            first->setCurrentIndex(2);
            months << first->currentText();
            dialog->findChild<QDateEdit*>(u"契約日"_s)->setDate(QDate(2028, 1, 31));
            months << first->currentText() << first->itemText(0) << first->itemText(11);
            press(Qt::Key_Return);
        });
        QCOMPARE(months,
                 (QStringList{u"2028年2月"_s, u"2028年4月"_s, u"2028年2月"_s, u"2029年1月"_s}));
        QCOMPARE(firstmonth(app->window->state().terms), (YearMonth{2028, 4}));
    }

    // Two runs in one folder: the second starts from what the first chose,
    // with a contract of its own day.
    void theTermsAreRememberedAcrossRuns() {
        PaymentTerms chosen = defaultterms({2027, 3, 13});
        chosen.payday = 31;
        chosen.bonusrule = BonusRule::chosenmonths;
        chosen.bonusmonths = {6, nomonth};
        chosen.monthstofirst = 12;
        app->window->applyterms(chosen);

        const MainWindow second;
        QCOMPARE(kept(second.state().terms), kept(chosen));
        QVERIFY(second.state().terms.contract == today());
    }

    // The terms chosen hold for this run however the configuration fails; the
    // user learns that the next run will not have them.
    void termsThatCannotBeKeptStillHoldForThisRun() {
        const QString file = blockconfiguration();
        app->calculate(fixture);
        interms(*app, [](QDialog* dialog) {
            pickchosenmonths(dialog);
            press(Qt::Key_Return);
        });
        QCOMPARE(app->modals.messages(),
                 QStringList{u"お支払い条件を次回の起動のために保存できませんでした\n"_s + file +
                             u" に書き込めません"_s});
        QCOMPARE(kept(app->window->state().terms), u"pay day 27, chosen 7/12, first after 1"_s);
        QCOMPARE(kept(app->window->state().plan->terms), kept(app->window->state().terms));
    }

    // Two windows of the program at once: each keeps only what its own user
    // changed, not the other terms as they were when it started.
    void anotherWindowsChangeStays() {
        MainWindow other;
        PaymentTerms payday = app->window->state().terms;
        payday.payday = 28;
        app->window->applyterms(payday);
        PaymentTerms months = other.state().terms;
        months.bonusrule = BonusRule::chosenmonths;
        months.bonusmonths = {6, nomonth};
        other.applyterms(months);

        const MainWindow next;
        QCOMPARE(kept(next.state().terms), u"pay day 28, chosen 6/0, first after 1"_s);
    }

    // A pipe (as a device) in the configuration's place would hold up the
    // start, and be replaced by a file on writing; a file no one may write
    // was protected on purpose. The window opens, the terms chosen hold for
    // this run, and what stands there stays as it was.
    void whatStandsInTheConfigurationsPlaceStays_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("started");
        QTest::newRow("a pipe") << true << defaults;
        QTest::newRow("a file no one may write")
            << false << u"pay day 3, every sixth 7/12, first after 1"_s;
    }

    void whatStandsInTheConfigurationsPlaceStays() {
        QFETCH(bool, pipe);
        QFETCH(QString, started);
        const QString path = configurationfile();
        const QByteArray protectedbytes = "[terms]\npayday=3\n";
        if (pipe) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            writeconfiguration(protectedbytes);
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        }

        const MainWindow second;
        QCOMPARE(kept(second.state().terms), started);
        PaymentTerms chosen = app->window->state().terms;
        chosen.payday = 10;
        app->window->applyterms(chosen);
        QCOMPARE(app->modals.messages(),
                 QStringList{u"お支払い条件を次回の起動のために保存できませんでした\n"_s +
                             QDir::toNativeSeparators(path) + u" に書き込めません"_s});
        QCOMPARE(app->window->state().terms.payday, 10);
        if (pipe) {
            struct stat st {};
            QVERIFY(stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), protectedbytes);
        }
    }

    // A change the configuration could not take is written with the next one
    // it can: the next run has both.
    void aChangeNotKeptIsWrittenWithTheNext() {
        writeconfiguration("[terms]\n");
        const QString path = configurationfile();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        PaymentTerms chosen = app->window->state().terms;
        chosen.payday = 25;
        app->window->applyterms(chosen);
        QCOMPARE(app->modals.messages().size(), 1);

        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        chosen.bonusrule = BonusRule::chosenmonths;
        app->window->applyterms(chosen);
        QCOMPARE(app->modals.messages().size(), 1);
        const MainWindow next;
        QCOMPARE(kept(next.state().terms), u"pay day 25, chosen 7/12, first after 1"_s);
    }

    // Written by hand or by another program: whatever a value holds, the
    // window opens with the default in its place.
    void aDamagedConfigurationGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text where numbers belong")
            << QByteArray(
                   "[terms]\npayday=abc\nbonusrule=7\nbonusmonth1=x\nbonusmonth2=1.5\n"
                   "monthstofirst=\n")
            << defaults;
        QTest::newRow("numbers below their range")
            << QByteArray("[terms]\npayday=0\nbonusmonth1=0\nbonusmonth2=-1\nmonthstofirst=0\n")
            << defaults;
        QTest::newRow("numbers above their range")
            << QByteArray(
                   "[terms]\npayday=32\nbonusmonth1=13\nbonusmonth2=13\n"
                   "monthstofirst=13\npayday=99999999999999999999\n")
            << defaults;
        QTest::newRow("values of other types")
            << QByteArray(
                   "[terms]\npayday=@Rect(1 2 3 4)\nbonusrule=@ByteArray(chosenmonths)\n"
                   "bonusmonth1=7, 8\nbonusmonth2=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"
                   "monthstofirst=@Invalid()\n")
            << defaults;
        QTest::newRow("not a settings file at all")
            << QByteArray("\x00\xff\xfe[[[==\n\x80\x81=\x01\n[terms\npayday", 27) << defaults;
        QTest::newRow("each value on its own: the good ones stay")
            << QByteArray(
                   "[terms]\npayday=31\nbonusrule=chosenmonths\nbonusmonth1=13\n"
                   "bonusmonth2=0\nmonthstofirst=x\n")
            << u"pay day 31, chosen 7/0, first after 1"_s;
    }

    void aDamagedConfigurationGivesTheDefaults() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        writeconfiguration(file);

        const MainWindow second;
        QCOMPARE(kept(second.state().terms), expected);
    }

    // Damaged by hand while the program runs: the toolkit reports the file
    // as unreadable, and still writes the terms chosen over it. That is no
    // failure to keep them.
    void termsAreKeptOverAConfigurationDamagedMeanwhile() {
        writeconfiguration("[terms\npayday=3\n");
        PaymentTerms chosen = app->window->state().terms;
        chosen.payday = 10;
        app->window->applyterms(chosen);
        QCOMPARE(app->modals.messages(), QStringList());

        QFile conf(configurationfile());
        QVERIFY(conf.open(QIODevice::ReadOnly));
        QVERIFY(conf.readAll().contains("\npayday=10\n"));
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::TermsWindowTest)
#include "terms_window_test.moc"
