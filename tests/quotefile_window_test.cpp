// The customer's file through the real window: saved and opened with the
// real file dialogs, the figures compared, damaged files refused, the
// recent files and the title by keyboard.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "comparewindow.h"
#include "figures.h"
#include "mainwindow.h"
#include "quotefieldsdialog.h"
#include "quotefile.h"
#include "recentquotes.h"
#include "rememberedfields.h"
#include "rememberedterms.h"
#include "shell_testsupport.h"
#include "testfiles.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

const QString fixtures = QString::fromUtf8(TORVIKA_FIXTURES);

// The fixture file: 298,000 yen, 50,000 down, 30,000 bonus, 12.5 %, 24
// payments, 7月・12月, rounded half up, for 山田 太郎, with the figures
// this program computes for it.
QByteArray fixturebytes() {
    QFile file(fixtures + u"/quote-chosenmonths.torvika"_s);
    (void)file.open(QIODevice::ReadOnly);
    return file.readAll();
}

SavedQuote fixturequote() { return std::get<SavedQuote>(readquotefile(fixturebytes())); }

QString writequote(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    (void)file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The fixture with one text changed.
QByteArray changed(const QString& from, const QString& to) {
    QByteArray bytes = fixturebytes();
    return bytes.replace(from.toUtf8(), to.toUtf8());
}

QString today() { return QDate::currentDate().toString(u"yyyyMMdd"_s); }

}  // namespace

class QuoteFileWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindow> app;

    QWidget* pricefield() { return app->field(inputnames[0]); }

    QStringList texts() {
        QStringList texts;
        for (const QString& name : inputnames) texts << app->field(name)->text();
        return texts;
    }

    // Everything a damaged file must leave as it was, in one comparable list.
    QStringList windowstate() {
        QStringList state = texts();
        for (const Figure& f : planfigures) state << app->field(QString::fromUtf8(f.name))->text();
        for (const QString& panel : {u"ステータスバー_1"_s, u"ステータスバー_2"_s})
            state << app->window->findChild<QLabel*>(panel)->text();
        const PaymentTerms& t = app->window->state().terms;
        state << u"%1-%2-%3 %4 %5 %6 %7/%8"_s.arg(t.contract.year)
                     .arg(t.contract.month)
                     .arg(t.contract.day)
                     .arg(t.monthstofirst)
                     .arg(t.payday)
                     .arg(static_cast<int>(t.bonusrule))
                     .arg(t.bonusmonths[0])
                     .arg(t.bonusmonths[1]);
        state << app->window->windowTitle();
        return state;
    }

    void open(const QString& path) {
        app->modals.savepath = path;
        QTest::keyClick(pricefield(), Qt::Key_O, Qt::ControlModifier);
        // The next keys go to the window once it has the keyboard again.
        (void)QTest::qWaitForWindowActive(app->window.get());
    }

    void save(const QString& path) {
        app->modals.savepath = path;
        QTest::keyClick(pricefield(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        (void)QTest::qWaitForWindowActive(app->window.get());
    }

    // Alt+F: the file menu, open and with the keyboard.
    QWidget* filemenu() {
        // The window has the keyboard back after the last message box.
        (void)QTest::qWaitForWindowActive(app->window.get());
        QTest::keyClick(pricefield(), Qt::Key_F, Qt::AltModifier);
        [] { QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget())); }();
        return QApplication::activePopupWidget();
    }

    // Alt+F, R, then the entry's number, as a user opens a recent file.
    // Returns the entries the submenu showed.
    QStringList openrecent(Qt::Key number) {
        QWidget* file = filemenu();
        QTest::keyClick(file, Qt::Key_R);
        [&] { QTRY_VERIFY(QApplication::activePopupWidget() != file); }();
        auto* recent = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList entries;
        for (const QAction* a : recent->actions()) entries << a->text();
        QTest::keyClick(recent, number);
        return entries;
    }

private slots:
    void init() {
        app = std::make_unique<ShownWindow>();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    void theCommandsFollowNewInTheFileMenu() {
        const auto* file = app->window->findChild<QMenu*>(u"mnufile"_s);
        QStringList items;
        for (const QAction* a : file->actions()) items << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(items.mid(0, 5),
                 (QStringList{u"新規作成(&N)"_s, u"見積を開く(&O)..."_s, u"見積を保存(&V)..."_s,
                              u"最近使った見積(&R)"_s, u"-"_s}));
        QCOMPARE(app->window->findChild<QAction*>(u"mnuhiraku"_s)->shortcut(),
                 QKeySequence(u"Ctrl+O"_s));
        QCOMPARE(app->window->findChild<QAction*>(u"mnuhozon"_s)->shortcut(),
                 QKeySequence(u"Ctrl+Shift+S"_s));
    }

    // Opened: the texts, the settings on the status bar, the terms and the
    // customer's fields, and the figures computed again, equal to those
    // saved. Saved again under the proposed name: the same quote.
    void openThenSaveKeepsEveryField() {
        const QString path = writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes());
        open(path);
        const SavedQuote quote = fixturequote();
        QCOMPARE(texts(), (QStringList{u"298000"_s, u"50000"_s, u"30000"_s, u"12.5"_s, u"24"_s,
                                       u"250000"_s, u"400000"_s}));
        QCOMPARE(app->field(u"ボーナス併用回数結果"_s)->text(), u"4"_s);
        QVERIFY(app->window->state().terms == quote.terms);
        QCOMPARE(app->window->findChild<QLabel*>(u"ステータスバー_2"_s)->text(),
                 u"円未満処理　　四捨五入　"_s);
        QCOMPARE(app->window->windowTitle(), u"Torvika - yamada"_s);
        QCOMPARE(app->modals.messages(), QStringList());

        save({});  // the name the dialog proposes
        const QString name = u"山田 太郎_%1"_s.arg(today());
        QCOMPARE(app->window->windowTitle(), u"Torvika - "_s + name);
        const auto saved = readfile((app->folder.filepath(name + u".torvika"_s)).toStdString());
        const auto read = readquotefile(QByteArray::fromStdString(saved));
        QVERIFY(std::holds_alternative<SavedQuote>(read));
        SavedQuote again = std::get<SavedQuote>(read);
        QVERIFY(qAbs(again.saved.secsTo(QDateTime::currentDateTime())) < 60);
        again.saved = quote.saved;
        QVERIFY(again == quote);
        QCOMPARE(app->modals.messages(), QStringList());
    }

    // Texts the lenient reader reads oddly come back exactly as typed.
    void savedTextsComeBackAsTyped() {
        const QStringList typed = {u"１５００００"_s, u"&H10"_s, u""_s, u"１,５００"_s,
                                   u"１２"_s,         u""_s,     u""_s};
        app->calculate(typed);
        const QString path = app->folder.filepath(u"odd.torvika"_s);
        save(path);
        QTest::keyClick(filemenu(), Qt::Key_N);  // 新規作成
        QCOMPARE(app->window->windowTitle(), u"Torvika Ver2.00"_s);
        open(path);
        QCOMPARE(texts(), typed);
        QCOMPARE(app->window->windowTitle(), u"Torvika - odd"_s);
        QCOMPARE(app->modals.messages(), QStringList());
    }

    // Typing after Calculate changes no quote: the file keeps the inputs of
    // the figures on the sheet, and opening it lists no difference.
    void typingAfterCalculateIsNotSaved() {
        const QStringList quote = {u"298000"_s, u"50000"_s, u""_s, u"12.5"_s,
                                   u"24"_s,     u""_s,      u""_s};
        app->calculate(quote);
        QLineEdit* down = app->field(u"頭金_t"_s);
        down->setFocus();
        QTest::keyClick(down, Qt::Key_End);
        QTest::keyClicks(down, u"0"_s);
        const QString path = app->folder.filepath(u"typed.torvika"_s);
        save(path);
        open(path);
        QCOMPARE(texts(), quote);
        QCOMPARE(app->modals.messages(), QStringList());
    }

    // Whatever contract date the calendar of お支払い条件 offers, a quote
    // saved with it opens again.
    void everyContractDateTheDialogTakesOpensAgain_data() {
        QTest::addColumn<bool>("earliest");
        QTest::newRow("earliest") << true;
        QTest::newRow("latest") << false;
    }

    void everyContractDateTheDialogTakesOpensAgain() {
        QFETCH(bool, earliest);
        app->calculate({u"298000"_s, u"50000"_s, u""_s, u"12.5"_s, u"24"_s, u""_s, u""_s});
        interms(*app, [earliest](QDialog* dialog) {
            auto* contract = dialog->findChild<QDateEdit*>(u"契約日"_s);
            contract->setDate(earliest ? contract->minimumDate() : contract->maximumDate());
            dialog->findChild<QAbstractButton*>(u"OK"_s)->click();
        });
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        const PaymentTerms chosen = app->window->state().terms;
        QCOMPARE(chosen.contract.year, earliest ? 1900 : 9999);
        const QString path = app->folder.filepath(u"contract.torvika"_s);
        save(path);
        QTest::keyClick(filemenu(), Qt::Key_N);  // 新規作成
        open(path);
        QCOMPARE(app->modals.messages(), QStringList());
        QVERIFY(app->window->state().terms == chosen);
    }

    void figuresThatDifferAreListed() {
        const QString path = app->folder.filepath(u"old.torvika"_s);
        QByteArray bytes = changed(u"\"fee\": \"33,573\""_s, u"\"fee\": \"33,572\""_s);
        writequote(path, bytes.replace("\"payratio\": \"3\"", "\"payratio\": \"\""));
        open(path);
        QCOMPARE(app->modals.messages(),
                 QStringList{u"保存時と計算結果が異なります\n④分割払手数料: 保存時 33,572 → 今回 "
                             u"33,573\n平均支払い割合: 保存時 （空欄） → 今回 3"_s});
        QCOMPARE(app->field(u"分割手数料結果"_s)->text(), u"33,573"_s);
    }

    void aDamagedFileLeavesTheWindowAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("truncated")
            << u"cut.torvika"_s << fixturebytes().left(200)
            << u"ファイルが途中で切れているか、JSON の形式ではありません（200 バイト目）"_s;
        QTest::newRow("newer")
            << u"v2.torvika"_s << changed(u"\"version\": 1"_s, u"\"version\": 2"_s)
            << u"新しい版の Torvika で保存された見積ファイルです（版 2。この版で開けるのは版 1 まで）"_s;
        QTest::newRow("out of range")
            << u"payday.torvika"_s << changed(u"\"payday\": 27"_s, u"\"payday\": 32"_s)
            << u"項目「terms.payday」の値 32 は範囲外です（1～31）"_s;
        QTest::newRow("inputs that do not calculate")
            << u"rate.torvika"_s << changed(u"\"rate\": \"12.5\""_s, u"\"rate\": \"abc\""_s)
            << u"項目「inputs」の値では計算できません（利率を正しく入力してください）"_s;
        QTest::newRow("larger than 1 MiB")
            << u"big.torvika"_s << fixturebytes() + QByteArray(maxquotefilesize, ' ')
            << u"ファイルが大きすぎます（見積ファイルは 1 MiB まで）"_s;
        QTest::newRow("a folder") << u"folder.torvika"_s << QByteArray()
                                  << u"フォルダーや特殊なファイルは開けません"_s;
        QTest::newRow("a pipe") << u"pipe.torvika"_s << QByteArray()
                                << u"フォルダーや特殊なファイルは開けません"_s;
    }

    void aDamagedFileLeavesTheWindowAsItWas() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = app->folder.filepath(name);
        if (name.startsWith(u"folder"_s))
            QVERIFY(QDir().mkdir(path));
        else if (name.startsWith(u"pipe"_s))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writequote(path, bytes);
        app->calculate({u"100000"_s, u""_s, u""_s, u"10"_s, u"10"_s, u""_s, u""_s});
        const QStringList before = windowstate();

        // A folder or a pipe is no file the dialog offers: the recent files
        // may still name one.
        QVERIFY(rememberrecent(path));
        openrecent(Qt::Key_1);
        QCOMPARE(app->modals.messages(),
                 QStringList{u"%1 を開けませんでした\n%2"_s.arg(name, reason)});
        QCOMPARE(windowstate(), before);
    }

    // Two quotes of one name in different folders: the entry's tip names the
    // folder.
    void aRecentEntryShowsItsFolder() {
        QVERIFY(QDir().mkdir(app->folder.filepath(u"a"_s)));
        QVERIFY(QDir().mkdir(app->folder.filepath(u"b"_s)));
        open(writequote(app->folder.filepath(u"a/山田.torvika"_s), fixturebytes()));
        const QString newest =
            writequote(app->folder.filepath(u"b/山田.torvika"_s), fixturebytes());
        open(newest);
        QWidget* file = filemenu();
        QTest::keyClick(file, Qt::Key_R);
        QTRY_VERIFY(QApplication::activePopupWidget() != file);
        auto* recent = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QPoint entry = recent->actionGeometry(recent->actions().first()).center();
        QHelpEvent hover(QEvent::ToolTip, entry, recent->mapToGlobal(entry));
        QApplication::sendEvent(recent, &hover);
        QTRY_COMPARE(QToolTip::text(), QDir::toNativeSeparators(newest));
        QTest::keyClick(recent, Qt::Key_Escape);
        QTest::keyClick(file, Qt::Key_Escape);
    }

    // The dialogs open where the shop keeps its quotes: the folder of the
    // last one opened or saved, also for the next customer's.
    void theDialogsOpenWhereTheLastQuoteIs() {
        const QString shop = app->folder.filepath(u"shop"_s);
        QVERIFY(QDir().mkdir(shop));
        open(writequote(shop + u"/山田.torvika"_s, fixturebytes()));
        app->window->findChild<QAction*>(u"mnusinki"_s)->trigger();
        app->calculate({u"298000"_s, u"50000"_s, u""_s, u"12.5"_s, u"24"_s, u""_s, u""_s});
        save({});
        QCOMPARE(app->modals.dialogfolders.last(), shop);
        QVERIFY(QFile::exists(shop + u"/見積_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) +
                              u".torvika"_s));
        open(shop + u"/山田.torvika"_s);
        // The first dialog, before any quote, in the folder the program was
        // started in.
        QCOMPARE(app->modals.dialogfolders, (QStringList{QDir::currentPath(), shop, shop}));
    }

    // Newest first, eight at most; a file gone is taken off with a message.
    void recentFilesByKeyboard() {
        QStringList paths;
        for (int i = 1; i <= 9; ++i) {
            paths.prepend(
                writequote(app->folder.filepath(u"q%1.torvika"_s.arg(i)), fixturebytes()));
            open(paths.first());
        }
        QCOMPARE(recentquotes(), paths.mid(0, 8));
        QFile::remove(paths[1]);
        const QStringList entries = openrecent(Qt::Key_2);
        QCOMPARE(entries.size(), 8);
        QCOMPARE(entries.first(), u"&1 q9.torvika"_s);
        QCOMPARE(app->modals.messages(),
                 QStringList{u"q8.torvika が見つからないため、最近使った見積から外しました"_s});
        QCOMPARE(recentquotes(), QStringList{paths[0]} + paths.mid(2, 6));
        QCOMPARE(app->window->windowTitle(), u"Torvika - q9"_s);

        openrecent(Qt::Key_3);  // q6, now third
        QCOMPARE(app->window->windowTitle(), u"Torvika - q6"_s);
        QCOMPARE(recentquotes().first(), paths[3]);
    }

    // Only a change the file would hold is asked about before the quote gives
    // way: typing not calculated, or saving the change, leaves nothing to ask.
    void onlyAChangeTheFileWouldHoldIsAskedAbout_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refusedafter");
        QTest::addColumn<bool>("asked");
        QTest::addRow("none") << u"none"_s << false << false;
        QTest::addRow("count calculated") << u"count"_s << false << true;
        QTest::addRow("count typed only") << u"typed"_s << false << false;
        QTest::addRow("count refused") << u"none"_s << true << false;
        QTest::addRow("pay day") << u"terms"_s << false << true;
        QTest::addRow("settings") << u"settings"_s << false << true;
        QTest::addRow("担当者") << u"fields"_s << false << true;
        QTest::addRow("担当者, then a count refused") << u"fields"_s << true << true;
        QTest::addRow("plan compared") << u"compare"_s << false << true;
        QTest::addRow("plan compared, then a count refused") << u"compare"_s << true << true;
        QTest::addRow("pay day, then a count refused") << u"terms"_s << true << true;
        QTest::addRow("count calculated and saved") << u"saved"_s << false << false;
    }

    void onlyAChangeTheFileWouldHoldIsAskedAbout() {
        QFETCH(QString, change);
        QFETCH(bool, refusedafter);
        QFETCH(bool, asked);
        const QString path = writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes());
        open(path);
        QLineEdit* count = app->field(inputnames[4]);
        if (change == u"count"_s || change == u"typed"_s || change == u"saved"_s) {
            count->setText(u"36"_s);
            if (change != u"typed"_s) QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
            if (change == u"saved"_s) save(path);
        } else if (change == u"terms"_s) {
            interms(*app, [](QDialog*) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
        } else if (change == u"settings"_s) {
            app->window->applysettings({1, 2});
        } else if (change == u"fields"_s) {
            app->modals.quotefields = [](QDialog* dialog) {
                dialog->findChild<QLineEdit*>(u"担当者"_s)->setText(u"鈴木"_s);
                dialog->accept();
            };
            app->modals.savepath = app->folder.filepath(u"yamada.pdf"_s);
            app->window->findChild<QAction*>(u"mnupdf"_s)->trigger();
        } else if (change == u"compare"_s) {
            QTest::keyClick(count, Qt::Key_K, Qt::ControlModifier);
        }
        (void)QTest::qWaitForWindowActive(app->window.get());
        if (refusedafter) {
            count->setText(u"0"_s);
            QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
            QVERIFY(!app->window->state().plan);
        }
        QTest::keyClick(filemenu(), Qt::Key_N);
        QCOMPARE(app->modals.questions,
                 asked ? QStringList{u"yamada.torvika への変更を保存しますか？"_s} : QStringList());
        QCOMPARE(app->window->windowTitle(), u"Torvika Ver2.00"_s);
    }

    // A rounding edited by hand into torvk.inf (3, read as 切り捨て) and the 0
    // that 設定's OK stores for it are one method, as the file names it:
    // nothing to ask about, with a plan or after a refusal.
    void settingsOfOneMethodAreNoChange_data() {
        QTest::addColumn<bool>("refusedafter");
        QTest::addRow("a plan") << false;
        QTest::addRow("a refusal") << true;
    }

    void settingsOfOneMethodAreNoChange() {
        QFETCH(bool, refusedafter);
        app = std::make_unique<ShownWindow>(Settings{0, 3});
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->calculate({u"298000"_s, u"50000"_s, u""_s, u"12.5"_s, u"24"_s, u""_s, u""_s});
        save(app->folder.filepath(u"a.torvika"_s));
        app->window->applysettings({0, 0});
        if (refusedafter)
            app->calculate({u"298000"_s, u""_s, u""_s, u"12.5"_s, u"0"_s, u""_s, u""_s});
        QCOMPARE(app->window->state().plan.has_value(), !refusedafter);
        QTest::keyClick(filemenu(), Qt::Key_N);
        QCOMPARE(app->modals.questions, QStringList());
    }

    // 保存 writes the change over the file and goes on; 保存しない goes on
    // and leaves the file as it was; キャンセル keeps the window as it is,
    // asks for no file to open and opens none.
    void theAnswerDecidesWhereTheChangeGoes_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("countinfile");
        QTest::addColumn<QString>("title");
        QTest::addRow("保存, 新規作成")
            << int(QMessageBox::Save) << u"new"_s << u"36"_s << u"Torvika Ver2.00"_s;
        QTest::addRow("保存しない, a recent quote")
            << int(QMessageBox::Discard) << u"recent"_s << u"24"_s << u"Torvika - yamada"_s;
        QTest::addRow("キャンセル, 見積を開く")
            << int(QMessageBox::Cancel) << u"open"_s << u"24"_s << u"Torvika - yamada"_s;
        QTest::addRow("キャンセル, a recent quote")
            << int(QMessageBox::Cancel) << u"recent"_s << u"24"_s << u"Torvika - yamada"_s;
    }

    void theAnswerDecidesWhereTheChangeGoes() {
        QFETCH(int, answer);
        QFETCH(QString, command);
        QFETCH(QString, countinfile);
        QFETCH(QString, title);
        const QString path = writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes());
        open(path);
        QLineEdit* count = app->field(inputnames[4]);
        count->setText(u"36"_s);
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        app->modals.answer = QMessageBox::StandardButton(answer);
        const int dialogs = app->modals.savedialogs;
        if (command == u"new"_s)
            QTest::keyClick(filemenu(), Qt::Key_N);
        else if (command == u"open"_s)
            open(path);
        else
            openrecent(Qt::Key_1);
        (void)QTest::qWaitForWindowActive(app->window.get());

        QCOMPARE(app->modals.questions, QStringList{u"yamada.torvika への変更を保存しますか？"_s});
        const auto read = readquotefile(QByteArray::fromStdString(readfile(path.toStdString())));
        QCOMPARE(QString::fromStdString(std::get<SavedQuote>(read).texts[4]), countinfile);
        QCOMPARE(app->window->windowTitle(), title);
        const bool kept = answer == QMessageBox::Cancel;
        QCOMPARE(count->text(), kept ? u"36"_s : command == u"new"_s ? u""_s : u"24"_s);
        QCOMPARE(app->modals.savedialogs, dialogs);
        QCOMPARE(app->modals.messages(), QStringList());
    }

    // The quote opens and saves whether or not the list of recent files can
    // be kept; the user learns that the next run will not offer it.
    void aRecentListThatCannotBeKeptIsTold() {
        const QString file = blockconfiguration();
        const QString notkept = u"最近使った見積を次回の起動のために保存できませんでした\n"_s +
                                file + u" に書き込めません"_s;
        open(writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes()));
        QVERIFY(app->window->state().plan);
        QCOMPARE(app->window->windowTitle(), u"Torvika - yamada"_s);
        QCOMPARE(app->modals.messages(), QStringList{notkept});
        save(app->folder.filepath(u"again.torvika"_s));
        QVERIFY(QFile::exists(app->folder.filepath(u"again.torvika"_s)));
        QCOMPARE(app->modals.messages(), (QStringList{notkept, notkept}));
    }

    // The file's settings and terms are the customer's: neither torvk.inf
    // nor the per-user configuration takes them or the file's shop.
    void openingWritesNoSettings() {
        open(writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes()));
        QVERIFY(app->window->state().plan);
        QVERIFY(!QFile::exists(app->folder.filepath(u"torvk.inf"_s)));
        const QSettings config;
        QVERIFY(!config.contains(u"terms/payday"_s));
        QVERIFY(!config.contains(u"quote/shop"_s));
    }

    // 新規作成 after a customer's file: the next customer's contract is made
    // today, under the shop's own settings, terms and 見積書の項目, not the
    // file's.
    void newAfterAFileComesBackToTheShopsOwn() {
        const QStringList own = windowstate();
        const PlanState before = app->window->state();
        open(writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes()));
        QVERIFY(app->window->state().settings != before.settings);
        QVERIFY(app->window->state().terms != before.terms);

        QTest::keyClick(filemenu(), Qt::Key_N);
        QCOMPARE(windowstate(), own);
        QVERIFY(app->window->state().settings == before.settings);
        QVERIFY(app->window->state().terms == before.terms);
        const QuoteFields fields = app->window->findChild<QuoteFieldsDialog*>()->current();
        QCOMPARE(fields.shop, rememberedfields().shop);
        QCOMPARE(fields.staff, rememberedfields().staff);
        QCOMPARE(fields.customer, QString());
    }

    // Under a customer's file, what the user changes in お支払い条件, 設定 or
    // the shop's fields of 見積書の項目 is theirs to keep; the rest is the
    // file's, so 新規作成 and the next run have the shop's own with that one
    // change.
    void aChangeUnderAFileKeepsOnlyWhatWasChanged() {
        const PlanState before = app->window->state();
        open(writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes()));
        interms(*app, [](QDialog*) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // お支払い日 26
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(app->window->state().terms.payday, 26);
        QVERIFY(app->window->state().terms.bonusrule == BonusRule::chosenmonths);
        // アドオン under the file's 四捨五入: torvk.inf gets アドオン alone.
        const Settings kept = app->window->applysettings({1, 2});
        QVERIFY((kept == Settings{1, before.settings.roundmode}));
        // 担当者 changed on the file's quote: the shop's name stays the shop's.
        app->modals.quotefields = [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(u"担当者"_s)->setText(u"鈴木"_s);
            dialog->accept();
        };
        app->modals.savepath = app->folder.filepath(u"yamada.pdf"_s);
        app->window->findChild<QAction*>(u"mnupdf"_s)->trigger();
        QCOMPARE(rememberedfields().shop, QString());
        QCOMPARE(rememberedfields().staff, u"鈴木"_s);

        PaymentTerms shops = before.terms;
        shops.payday = 26;
        QVERIFY(rememberedterms(defaultterms(before.terms.contract)) == shops);
        QTest::keyClick(filemenu(), Qt::Key_N);
        QVERIFY(app->window->state().terms == shops);
        QVERIFY(app->window->state().settings == kept);
        const QuoteFields next = app->window->findChild<QuoteFieldsDialog*>()->current();
        QCOMPARE(next.shop, QString());
        QCOMPARE(next.staff, u"鈴木"_s);
        QCOMPARE(app->modals.messages(), QStringList());
    }

    // A plan of the file's comparison adopted and taken back: the next run
    // gets the terms it had before, not the file's, which were for the
    // window only.
    void undoingAnAdoptionKeepsNoTermsOfTheFile() {
        SavedQuote quote = fixturequote();
        const PaymentTerms plain = defaultterms(quote.terms.contract);
        PaymentTerms onthe20th = plain;
        onthe20th.payday = 20;
        QVERIFY(quote.terms != onthe20th);
        quote.compare = {{quote.texts, quote.settings, onthe20th}};
        open(writequote(app->folder.filepath(u"plans.torvika"_s), quotefilebytes(quote)));
        auto* compared = app->window->findChild<CompareWindow*>();
        QVERIFY(compared);
        QTest::mouseClick(compared->findChild<QPushButton*>(u"この案で計算_1"_s), Qt::LeftButton);
        QVERIFY(app->window->state().terms == onthe20th);
        QVERIFY(rememberedterms(plain) == onthe20th);

        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        QTest::keyClick(pricefield(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(app->window->state().terms == quote.terms);
        QVERIFY(rememberedterms(plain) == plain);
        QCOMPARE(app->modals.messages(), QStringList());
    }

    // A plan of the file's 比較表 under the file's own terms (paid on the
    // 10th, bonuses in 7月・12月), adopted after the user changed one term,
    // keeps none of the customer's terms for the next run, and the user's
    // own change stays kept.
    void adoptingAPlanUnderTheFilesTermsKeepsNoneOfThem_data() {
        QTest::addColumn<QString>("term");
        QTest::newRow("after a first month chosen") << u"monthstofirst"_s;
        QTest::newRow("after another contract date") << u"contract"_s;
        QTest::newRow("after another pay day") << u"payday"_s;
    }
    void adoptingAPlanUnderTheFilesTermsKeepsNoneOfThem() {
        QFETCH(QString, term);
        SavedQuote quote = fixturequote();
        quote.terms.payday = 10;
        quote.compare = {{quote.texts, quote.settings, quote.terms}};
        open(writequote(app->folder.filepath(u"plans.torvika"_s), quotefilebytes(quote)));
        PaymentTerms changed = quote.terms;
        PaymentTerms kept = defaultterms(quote.terms.contract);
        if (term == u"monthstofirst"_s)
            changed.monthstofirst = kept.monthstofirst = 5;
        else if (term == u"payday"_s)
            changed.payday = kept.payday = 15;
        else
            changed.contract.day = 20;
        app->window->applyterms(changed);
        auto* compared = app->window->findChild<CompareWindow*>();
        QTest::mouseClick(compared->findChild<QPushButton*>(u"この案で計算_1"_s), Qt::LeftButton);
        QVERIFY(app->window->state().terms == quote.terms);
        QVERIFY(rememberedterms(kept) == kept);
    }

    // A compared plan that does not calculate (a file edited by hand) is
    // left out of the 比較表, and the user is told before saving again
    // would drop it.
    void aComparedPlanThatDoesNotCalculateIsLeftOutAndTold() {
        SavedQuote quote = fixturequote();
        const PlanSetup plan{quote.texts, quote.settings, quote.terms};
        PlanSetup edited = plan;
        edited.texts[0] = "abc";
        quote.compare = {edited, plan};
        open(writequote(app->folder.filepath(u"edited.torvika"_s), quotefilebytes(quote)));
        QCOMPARE(app->modals.messages(),
                 QStringList{u"計算できない案 1 件を比較表から外しました"_s});
        auto* compared = app->window->findChild<CompareWindow*>();
        QVERIFY(compared && compared->isVisible());
        QVERIFY(compared->setups() == std::vector<PlanSetup>{plan});
        QCOMPARE(app->window->windowTitle(), u"Torvika - edited"_s);
    }

    // The 比較表 is kept with the quote and comes back with it; a quote
    // saved without one, and 新規作成, leave the window's empty.
    void theComparisonComesBackWithTheQuote() {
        const QTemporaryDir kept;
        const QString path = kept.filePath(u"hikaku.torvika"_s);
        const QStringList plans[] = {
            {u"298000"_s, u"50000"_s, u""_s, u"12.5"_s, u"24"_s, u""_s, u""_s},
            {u"298000"_s, u"0"_s, u"30000"_s, u"9.9"_s, u"36"_s, u""_s, u""_s}};
        for (const QStringList& plan : plans) {
            app->calculate(plan);
            (void)QTest::qWaitForWindowActive(app->window.get());
            QTest::keyClick(pricefield(), Qt::Key_K, Qt::ControlModifier);
        }
        auto* compared = app->window->findChild<CompareWindow*>();
        QVERIFY(compared);
        const std::vector<PlanSetup> setups = compared->setups();
        QCOMPARE(setups.size(), std::size_t(2));
        app->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        save(path);

        app = std::make_unique<ShownWindow>();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        open(path);
        compared = app->window->findChild<CompareWindow*>();
        QVERIFY(compared);
        QVERIFY(compared->isVisible());
        QVERIFY(compared->setups() == setups);

        open(writequote(app->folder.filepath(u"yamada.torvika"_s), fixturebytes()));
        QVERIFY(compared->setups().empty());
        QCOMPARE(app->modals.messages(), QStringList());

        // 新規作成: the next customer starts without the last one's plans.
        QTest::keyClick(pricefield(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(compared->setups().size(), std::size_t(1));
        QTest::keyClick(filemenu(), Qt::Key_N);
        QVERIFY(compared->setups().empty());
    }

    // What is pasted or typed over several lines into 見積書の項目 goes on one
    // line of a name, and 備考 keeps its five lines: the file saved opens
    // again, and the shop's name, with a character beyond the basic plane,
    // is there at the next start. A name the field cuts at its length keeps
    // no half of such a character.
    void fieldsPastedOverSeveralLinesOpenAgain() {
        app->calculate({u"298000"_s, u"50000"_s, u""_s, u"12.5"_s, u"24"_s, u""_s, u""_s});
        app->modals.quotefields = [](QDialog* dialog) {
            const auto paste = [dialog](const QString& field, const QString& text) {
                QGuiApplication::clipboard()->setText(text);
                dialog->findChild<QWidget*>(field)->setFocus();
                QTest::keyClick(dialog->focusWidget(), Qt::Key_V, Qt::ControlModifier);
            };
            paste(u"お客様名"_s, u"山田\r\n太郎"_s);  // a line as other programs end it
            paste(u"販売店名"_s, u"𠮷田\t自転車店"_s);
            paste(u"商品名"_s, QString(maxnamelength - 1, u'x') + u"🚲付き"_s);
            dialog->findChild<QWidget*>(u"備考"_s)->setFocus();
            for (int line = 1; line <= 6; ++line) {
                QTest::keyClicks(dialog->focusWidget(), QString::number(line));
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
            }
            paste(u"備考"_s, u"7\u20288"_s);  // a line break within a line, from elsewhere
            dialog->accept();
        };
        app->modals.savepath = app->folder.filepath(u"lines.pdf"_s);
        app->window->findChild<QAction*>(u"mnupdf"_s)->trigger();
        const QString path = app->folder.filepath(u"lines.torvika"_s);
        // The window has the keyboard back once the PDF is saved.
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        save(path);
        QTest::keyClick(filemenu(), Qt::Key_N);
        open(path);
        QCOMPARE(app->modals.messages(), QStringList());
        QCOMPARE(app->window->windowTitle(), u"Torvika - lines"_s);

        const auto read = readquotefile(QByteArray::fromStdString(readfile(path.toStdString())));
        QVERIFY(std::holds_alternative<SavedQuote>(read));
        const QuoteFields& fields = std::get<SavedQuote>(read).fields;
        QCOMPARE(fields.customer, u"山田 太郎"_s);
        QCOMPARE(fields.shop, u"𠮷田 自転車店"_s);
        QCOMPARE(fields.product, QString(maxnamelength - 1, u'x'));
        QCOMPARE(fields.remarks, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"567 8"_s}));
        QCOMPARE(rememberedfields().shop, u"𠮷田 自転車店"_s);
    }

    // A quote too large to open again is not saved: the user is told, and no
    // file dialog comes.
    void aQuoteTooLargeToOpenIsNotSaved() {
        // Control characters pasted after each figure, which the file writes
        // in six bytes each.
        const QString tail(30000, QChar(1));
        app->calculate({u"298000"_s + tail, u"50000"_s + tail, u"0"_s + tail, u"12.5"_s + tail,
                        u"24"_s + tail, u"0"_s + tail, u"0"_s + tail});
        QVERIFY(app->window->state().plan);
        save(app->folder.filepath(u"large.torvika"_s));
        QCOMPARE(
            app->modals.messages(),
            QStringList{
                u"見積を保存できませんでした\nファイルが大きすぎます（見積ファイルは 1 MiB まで）"_s});
        QCOMPARE(app->modals.savedialogs, 0);
        QVERIFY(!QFile::exists(app->folder.filepath(u"large.torvika"_s)));
    }

    void savingNeedsAPlan() {
        save(app->folder.filepath(u"none.torvika"_s));
        QCOMPARE(app->modals.messages(), QStringList{u"先に計算を実行してください"_s});
        QCOMPARE(app->modals.savedialogs, 0);
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::QuoteFileWindowTest)
#include "quotefile_window_test.moc"
