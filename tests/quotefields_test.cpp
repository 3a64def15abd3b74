/*
 * Drives the 見積書の項目 dialog from the keyboard and the input method inside a shown main window, and
 * checks three things: what the dialog shows, what reaches page 1 of the saved PDF, and what is
 * remembered for the session and in the configuration file. Each test installs a handler in
 * app->modals.quotefields and then triggers a menu action by its object name. The window opens the
 * dialog during that trigger, and the handler fills, reads or closes it. init builds a fresh
 * ShownWindow and runs a calculation, so a plan exists before any quote command; cleanup destroys
 * the window.
 */
#include "quotefields.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "mainwindow.h"
#include "pdfreader.h"
#include "rememberedfields.h"
#include "shell_testsupport.h"
#include "terms.h"

using namespace Qt::StringLiterals;
using torvika::QuoteFields;

namespace {

// 36 payments with a bonus addition and the customer's income.
const QStringList bonusplan = {u"500000"_s, u"50000"_s,  u"30000"_s, u"12"_s,
                               u"36"_s,     u"250000"_s, u"500000"_s};

// The file name the saved PDF is read back from with pdftext.
const QString savedname = u"お支払いのご案内.pdf"_s;

// Formats without zero padding, so 2027-01-05 gives 2027年1月5日; this builds the 作成日 and 有効期限 lines
// expected on the quote.
QString datetext(QDate date) { return date.toString(u"yyyy年M月d日"_s); }

// What 見積書の項目 shows, read from its controls by their captions.
QuoteFields shownfields(QDialog* dialog) {
    // Each control is found by its object name, which is the caption without its access key, e.g.
    // お客様名 for お客様名(&C).
    const auto text = [dialog](const QString& name) {
        return dialog->findChild<QLineEdit*>(name)->text();
    };
    // An empty 備考 must give an empty list rather than a list holding one empty line, so it can
    // match fields with no remarks.
    const QString remarks = dialog->findChild<QPlainTextEdit*>(u"備考"_s)->toPlainText();
    return {text(u"お客様名"_s),
            text(u"商品名"_s),
            text(u"販売店名"_s),
            text(u"担当者"_s),
            dialog->findChild<QSpinBox*>(u"有効期限（日数）"_s)->value(),
            remarks.isEmpty() ? QStringList() : remarks.split(u'\n'),
            dialog->findChild<QCheckBox*>(u"収入と支払い割合を載せる"_s)->isChecked()};
}

// Keys pressed where the dialog's keyboard focus is.
void press(QDialog* dialog, Qt::Key key) { QTest::keyClick(dialog->focusWidget(), key); }

// Japanese text arrives through the input method, committed as a whole.
void type(QDialog* dialog, const QString& text) {
    // The commit string arrives as if the input method had finished composing, which plain key
    // clicks cannot do for kana and kanji; the widget with focus receives it directly.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(dialog->focusWidget(), &commit);
}

// Every field filled from the keyboard, top to bottom, and OK by Enter.
void fillbykeyboard(QDialog* dialog) {
    // The four line edits come first in tab order, so each Tab moves on: お客様名, 商品名, 販売店名, 担当者.
    for (const QString& text :
         {u"山田太郎"_s, u"電動アシスト自転車"_s, u"みどり自転車店"_s, u"佐藤"_s}) {
        type(dialog, text);
        press(dialog, Qt::Key_Tab);
    }
    // Tab selected the 30 days; the input method, still on, commits the
    // digits full-width.
    type(dialog, u"１４"_s);
    // Tab leaves the spin box for 備考.
    press(dialog, Qt::Key_Tab);
    type(dialog, u"配送料込み"_s);
    // Inside 備考, Return starts a second line instead of accepting the dialog, which gives the two
    // remarks in typedfields.
    press(dialog, Qt::Key_Return);
    type(dialog, u"保証期間 1年"_s);
    // Tab moves from 備考 to the check box.
    press(dialog, Qt::Key_Tab);
    press(dialog, Qt::Key_Space);  // 収入と支払い割合を載せる
    // Outside 備考, the same key accepts the dialog.
    press(dialog, Qt::Key_Return);
}

// What fillbykeyboard leaves in the dialog: 14 days from the full-width １４, and the box ticked by
// Space.
const QuoteFields typedfields = {u"山田太郎"_s,
                                 u"電動アシスト自転車"_s,
                                 u"みどり自転車店"_s,
                                 u"佐藤"_s,
                                 14,
                                 {u"配送料込み"_s, u"保証期間 1年"_s},
                                 true};

}  // namespace

// Each test function gets its own window from init, and each drives the dialog through that
// window.
class QuoteFieldsTest : public QObject {
    Q_OBJECT

private:
    // Owns the window under test and its modal handlers; init replaces it and cleanup releases it,
    // so each test starts with a new window.
    std::unique_ptr<torvika::ShownWindow> app;

    void trigger(QWidget* window, const QString& command) {
        // QAction::trigger emits synchronously, so any modal dialog it opens has been handled by
        // the time it returns.
        window->findChild<QAction*>(command)->trigger();
    }

    // What the dialog shows when the quote is next asked for from window,
    // closed with Esc.
    QuoteFields nextshown(QWidget* window) {
        // Stays default-constructed if the dialog never opens during the trigger.
        QuoteFields shown;
        // Replaces any earlier handler, so this call both reads and closes the dialog; closing
        // with Esc leaves nothing new remembered.
        app->modals.quotefields = [&shown](QDialog* dialog) {
            shown = shownfields(dialog);
            press(dialog, Qt::Key_Escape);
        };
        // mnupdf serves only to open the dialog; with the dialog cancelled, no save follows.
        trigger(window, u"mnupdf"_s);
        return shown;
    }

private slots:
    void init() {
        app = std::make_unique<torvika::ShownWindow>();
        // The window must be active before the calculation and any key clicks, so that keyboard
        // focus is inside it.
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->calculate(bonusplan);
    }

    void cleanup() { app.reset(); }

    // Each control is named by its caption without the access key, which
    // takes the keyboard to it, or ticks the box.
    void everyControlIsNamedByItsCaption() {
        QStringList captions;
        // mnuinsatsu goes through the same handler as mnupdf, so this test covers the print
        // command's path.
        app->modals.quotefields = [&captions](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), u"見積書の項目"_s);
            auto* form = dialog->findChild<QFormLayout*>();
            // Rows with a label put the control in FieldRole; the check box row has no label and
            // spans the row, so its caption comes from the box itself.
            for (int row = 0; row < form->rowCount(); ++row) {
                auto* label =
                    qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)
                                              ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                              : nullptr);
                QWidget* field =
                    form->itemAt(row, label ? QFormLayout::FieldRole : QFormLayout::SpanningRole)
                        ->widget();
                if (label) QCOMPARE(label->buddy(), field);
                const QString caption =
                    label ? label->text() : qobject_cast<QCheckBox*>(field)->text();
                // For お客様名(&C), right(4) is (&C), so the accessible name must be お客様名; the same
                // rule covers the check box.
                QCOMPARE(field->accessibleName() + caption.right(4), caption);
                captions << caption;
                // The key letter sits just before the closing parenthesis, e.g. C in (&C).
                const QChar key = caption.at(caption.size() - 2);
                // A field's key takes the keyboard to it; the box's ticks it.
                auto* box = qobject_cast<QCheckBox*>(field);
                const bool ticked = box && box->isChecked();
                // Alt with the letter goes to whichever control holds focus, as a user would press
                // it.
                QTest::keyClick(dialog->focusWidget(), key.toLatin1(), Qt::AltModifier);
                // A button's mnemonic clicks it through an animated click that completes later,
                // hence the retrying comparison. The state is read beforehand, so the check holds
                // whether the box started ticked or not.
                if (box)
                    QTRY_COMPARE(box->isChecked(), !ticked);
                else
                    QCOMPARE(dialog->focusWidget(), field);
            }
            // Esc closes the dialog without accepting it.
            press(dialog, Qt::Key_Escape);
        };
        trigger(app->window.get(), u"mnuinsatsu"_s);
        // Comparing the whole list checks the form's row order as well as each caption and letter.
        QCOMPARE(captions, (QStringList{u"お客様名(&C)"_s, u"商品名(&G)"_s, u"販売店名(&S)"_s,
                                        u"担当者(&T)"_s, u"有効期限（日数）(&V)"_s, u"備考(&R)"_s,
                                        u"収入と支払い割合を載せる(&I)"_s}));
    }

    // Typed in order from the keyboard, every field reaches page 1 in the
    // order a quote gives them; the income figures because the box was
    // ticked.
    void typedFieldsGoOnTheQuote() {
        app->modals.quotefields = fillbykeyboard;
        trigger(app->window.get(), u"mnupdf"_s);
        // Exactly one save dialog means the quote went to a file once.
        QCOMPARE(app->modals.savedialogs, 1);
        const QString text = torvika::pdftext(savedname, 1);
        const torvika::Plan& plan = *app->window->state().plan;
        const QDate today = QDate::currentDate();
        // missingline gives an empty string when every listed line is on the page. With 36
        // payments and a bonus every sixth, there are 6 bonuses, hence 6回ごと 30,000円 × 6回. The
        // validity date is today plus the 14 typed days.
        QCOMPARE(
            torvika::missingline(
                text,
                {u"お支払いのご案内"_s, u"山田太郎 様"_s, u"みどり自転車店"_s, u"担当者 佐藤"_s,
                 u"作成日 "_s + datetext(today), u"有効期限 "_s + datetext(today.addDays(14)),
                 u"商品名 電動アシスト自転車"_s, u"①商品代金（現金価格）"_s,
                 u"支払期間 "_s + QString::fromStdString(torvika::periodtext(plan.terms, 36)),
                 u"ボーナス月 6回ごと 30,000円 × 6回"_s, u"手数料計算の利率（実質年率方式）"_s,
                 u"年間支払額"_s, u"平均月収"_s, u"備考 配送料込み"_s, u"保証期間 1年"_s}),
            QString());
    }

    // 販売店名, 担当者 and 有効期限 stay for the next run; the customer's
    // fields until New.
    void fieldsKeptAsLongAsTheyHold() {
        app->modals.quotefields = fillbykeyboard;
        trigger(app->window.get(), u"mnupdf"_s);
        // Within the same run, every field comes back as typed, the remarks and the tick included.
        QCOMPARE(nextshown(app->window.get()), typedfields);

        // New clears the customer's fields: お客様名, 商品名 and 備考.
        trigger(app->window.get(), u"mnusinki"_s);
        // The keyboard back in the window for the next calculation.
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
        app->calculate(bonusplan);
        // A fresh run sees only what the configuration keeps: shop, staff and days, with the box
        // unticked.
        const QuoteFields shop = {{}, {}, u"みどり自転車店"_s, u"佐藤"_s, 14, {}, false};
        QuoteFields afternew = shop;
        // The tick outlives New within this run, but not a restart.
        afternew.showincome = true;
        QCOMPARE(nextshown(app->window.get()), afternew);

        // A second MainWindow stands for the next run and reads what the first one remembered.
        torvika::MainWindow second;
        second.show();
        // Relies on inputnames having no more entries than bonusplan, which has seven.
        for (qsizetype i = 0; i < torvika::inputnames.size(); ++i)
            second.findChild<QLineEdit*>(torvika::inputnames[i])->setText(bonusplan[i]);
        // A calculation comes first, as init does for the main window.
        second.calc(0);
        QCOMPARE(nextshown(&second), shop);
    }

    // The fields serve this quote however the configuration fails; the user
    // learns that the next run will not have them.
    void fieldsThatCannotBeKeptStillMakeTheQuote() {
        // blockconfiguration returns the path that cannot be written, and the expected message
        // names it.
        const QString file = torvika::blockconfiguration();
        app->modals.quotefields = fillbykeyboard;
        trigger(app->window.get(), u"mnupdf"_s);
        // Exactly one message is expected, with the file's path on its second line.
        QCOMPARE(app->modals.messages(),
                 QStringList{u"見積書の項目を次回の起動のために保存できませんでした\n"_s + file +
                             u" に書き込めません"_s});
        // The quote itself still carries the customer despite the failed write.
        QVERIFY(torvika::pdftext(savedname, 1).contains(u"山田太郎 様"_s));
        // The session copy is kept even though the file copy failed.
        QCOMPARE(nextshown(app->window.get()), typedfields);
    }

    // A shop's field the configuration could not take is written with the
    // next change it can take: the next run has both.
    void aFieldNotKeptIsWrittenWithTheNext() {
        // A configuration holding only the [quote] section is made owner read-only, so the next
        // write fails.
        torvika::writeconfiguration("[quote]\n");
        const QString path = torvika::configurationfile();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        // Builds a handler that sets one line edit directly and accepts, skipping the keyboard.
        const auto typein = [](const QString& field, const QString& text) {
            return [field, text](QDialog* dialog) {
                dialog->findChild<QLineEdit*>(field)->setText(text);
                dialog->accept();
            };
        };
        app->modals.quotefields = typein(u"販売店名"_s, u"みどり自転車店"_s);
        trigger(app->window.get(), u"mnupdf"_s);
        // The read-only file costs one message.
        QCOMPARE(app->modals.messages().size(), 1);

        // The file is writable again before the second quote, which changes only 担当者.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        app->modals.quotefields = typein(u"担当者"_s, u"佐藤"_s);
        trigger(app->window.get(), u"mnupdf"_s);
        QCOMPARE(app->modals.messages().size(), 1);
        // rememberedfields reads the configuration back. 販売店名 is there, so the second write also
        // carried the field the first write could not.
        const QuoteFields kept = torvika::rememberedfields();
        QCOMPARE(kept.shop, u"みどり自転車店"_s);
        QCOMPARE(kept.staff, u"佐藤"_s);
    }

    // Both commands that open the dialog, each cancelled a different way.
    void cancelPrintsAndSavesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("escape");
        QTest::newRow("PDF, Esc") << u"mnupdf"_s << true;
        QTest::newRow("print, キャンセル from the keyboard") << u"mnuinsatsu"_s << false;
    }

    void cancelPrintsAndSavesNothing() {
        QFETCH(QString, command);
        QFETCH(bool, escape);
        app->modals.quotefields = [escape](QDialog* dialog) {
            // Two Tabs take focus from お客様名 past 商品名 to 販売店名, so the typed shop is the change that
            // cancelling must throw away.
            press(dialog, Qt::Key_Tab);
            press(dialog, Qt::Key_Tab);
            type(dialog, u"みどり自転車店"_s);
            if (escape) {
                press(dialog, Qt::Key_Escape);
                return;
            }
            // Tabs until the button whose accessible name is キャンセル holds focus; Space then presses
            // that focused button.
            while (dialog->focusWidget()->accessibleName() != u"キャンセル"_s)
                press(dialog, Qt::Key_Tab);
            press(dialog, Qt::Key_Space);
        };
        trigger(app->window.get(), command);
        // The dialog opened once and nothing followed it: no save dialog, no preview, no message,
        // no file in the working directory, and no shop in QSettings.
        QCOMPARE(app->modals.quotefieldsdialogs, 1);
        QCOMPARE(app->modals.savedialogs, 0);
        QCOMPARE(app->modals.previewpages, -1);
        QVERIFY(app->modals.messages().isEmpty());
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
        QVERIFY(!QSettings().contains(u"quote/shop"_s));
        // Reopening shows empty fields, so the typed shop reached neither the session nor the
        // file.
        QCOMPARE(nextshown(app->window.get()), QuoteFields());
    }

    // Each row writes a configuration and states the shop and days the dialog must show; every
    // damaged row falls back to an empty shop and 30 days.
    void damagedConfigurationGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("shop");
        QTest::addColumn<int>("validdays");
        QTest::newRow("read back as written")
            << "[quote]\nshop=みどり自転車店\nstaff=佐藤\nvaliddays=0\n"_ba << u"みどり自転車店"_s
            << 0;
        QTest::newRow("days not a number") << "[quote]\nvaliddays=abc\n"_ba << QString() << 30;
        QTest::newRow("days past a year") << "[quote]\nvaliddays=366\n"_ba << QString() << 30;
        QTest::newRow("days negative") << "[quote]\nvaliddays=-1\n"_ba << QString() << 30;
        // QSettings reads an unquoted comma as a list, which is not a name.
        QTest::newRow("a list for a name") << "[quote]\nshop=a, b\n"_ba << QString() << 30;
        // The INI escape \n becomes a real line break when read.
        QTest::newRow("a line break in a name") << "[quote]\nshop=a\\nb\n"_ba << QString() << 30;
        // 101 characters are refused as longer than the field.
        QTest::newRow("a name longer than the field")
            << "[quote]\nshop="_ba + QByteArray(101, 'a') + "\n"_ba << QString() << 30;
        // Bytes that are no INI text at all still leave the defaults.
        QTest::newRow("not a configuration file") << "\x00\xff[[=\n"_ba << QString() << 30;
    }

    void damagedConfigurationGivesTheDefaults() {
        QFETCH(QByteArray, config);
        QFETCH(QString, shop);
        QFETCH(int, validdays);
        torvika::writeconfiguration(config);
        const QuoteFields shown = nextshown(app->window.get());
        QCOMPARE(shown.shop, shop);
        QCOMPARE(shown.validdays, validdays);
    }

    // Enter on the fifth line of 備考 starts no sixth.
    void remarksTakeFiveLines() {
        QStringList remarks;
        app->modals.quotefields = [&remarks](QDialog* dialog) {
            // Focus goes straight to 備考 instead of tabbing there.
            dialog->findChild<QPlainTextEdit*>(u"備考"_s)->setFocus();
            // Six numbers, each followed by Return. The fifth Return is refused, so 6 joins the
            // fifth line as 56, and the sixth Return is refused too.
            for (int line = 1; line <= 6; ++line) {
                type(dialog, QString::number(line));
                press(dialog, Qt::Key_Return);
            }
            // Read before Esc, while the dialog still shows the remarks.
            remarks = shownfields(dialog).remarks;
            press(dialog, Qt::Key_Escape);
        };
        trigger(app->window.get(), u"mnupdf"_s);
        QCOMPARE(remarks, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"56"_s}));
    }
};

// Creates the application object the window needs and runs every private slot as a test, with init
// and cleanup around each.
QTEST_MAIN(QuoteFieldsTest)
#include "quotefields_test.moc"
