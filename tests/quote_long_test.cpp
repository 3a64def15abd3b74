#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "mainwindow.h"
#include "pageprogress.h"
#include "pdfreader.h"
#include "shell_testsupport.h"

using namespace Qt::StringLiterals;

namespace {

const QString savedname = u"お支払いのご案内.pdf"_s;

// 298,000 yen, 50,000 down, 12.5 %, no bonus, over the given count.
QStringList planof(int count) {
    return {u"298000"_s, u"50000"_s, u""_s, u"12.5"_s, QString::number(count), u""_s, u""_s};
}

QByteArray readfile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every progress box the program shows, seen as it is shown (before any
// event of its own is handled), with what to do to it then.
class ProgressBoxes : public QObject {
public:
    ProgressBoxes() { qApp->installEventFilter(this); }
    ~ProgressBoxes() override { qApp->removeEventFilter(this); }

    std::function<void(QProgressDialog*)> onshow;
    int shown = 0;
    int maximum = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QProgressDialog*>(watched)) {
                ++shown;
                maximum = box->maximum();
                if (onshow) QTimer::singleShot(0, box, [this, box] { onshow(box); });
            }
        }
        return false;
    }
};

}  // namespace

class QuoteLong : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<torvika::ShownWindow> app;
    std::unique_ptr<ProgressBoxes> boxes;

    void trigger(const QString& name) { app->window->findChild<QAction*>(name)->trigger(); }

private slots:
    void init() {
        app = std::make_unique<torvika::ShownWindow>();
        boxes = std::make_unique<ProgressBoxes>();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() {
        boxes.reset();
        app.reset();
    }

    void shortQuoteShowsNoProgress_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("count");
        // A couple of pages, so that a loaded machine or a sanitizer build
        // still makes them well within half a second; how long longer quotes
        // take is for the benchmark to tell.
        QTest::newRow("PDF of 36 payments") << u"mnupdf"_s << 36;
        QTest::newRow("preview of 36 payments") << u"mnuinsatsu"_s << 36;
    }

    void shortQuoteShowsNoProgress() {
        QFETCH(QString, command);
        QFETCH(int, count);
        app->calculate(planof(count));
        trigger(command);
        QVERIFY(app->modals.messages().isEmpty());
        QCOMPARE(boxes->shown, 0);
    }

    // The longest schedule a count allows: the box counts its pages, and the
    // PDF holds every payment once and in order, each page numbered.
    void longestPdfShowsProgressAndEveryPayment() {
        app->calculate(planof(32767));
        trigger(u"mnupdf"_s);
        QVERIFY(app->modals.messages().isEmpty());
        QCOMPARE(boxes->shown, 1);
        const int pages = torvika::pdfpages(savedname);
        QCOMPARE(pages, 764);
        QCOMPARE(boxes->maximum, pages);

        const QString last = torvika::pdftext(savedname, pages);
        QVERIFY2(QRegularExpression(u"^\\s*764 / 764\\s*$"_s, QRegularExpression::MultilineOption)
                     .match(last)
                     .hasMatch(),
                 qPrintable(last));
        const QString text = torvika::pdftext(savedname);
        const QRegularExpression row(u"^\\s*(\\d+)\\s+\\d{4}年\\d+月\\s"_s,
                                     QRegularExpression::MultilineOption);
        int expected = 0;
        bool inorder = true;
        for (const auto& found : row.globalMatch(text))
            inorder = inorder && found.captured(1).toInt() == ++expected;
        QVERIFY(inorder);
        QCOMPARE(expected, 32767);
        // The header on every page of the table, the conditions' page aside.
        QCOMPARE(text.count(u"一括返済額"_s), 763);
    }

    void cancelledPdfLeavesNoFileAndTheOldOneKept() {
        {
            QFile old(savedname);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier quote");
        }
        app->calculate(planof(32767));
        boxes->onshow = [](QProgressDialog* box) { QTest::keyClick(box, Qt::Key_Escape); };
        trigger(u"mnupdf"_s);
        QCOMPARE(boxes->shown, 1);
        QVERIFY(app->modals.messages().isEmpty());
        QCOMPARE(readfile(savedname), QByteArray("an earlier quote"));
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{savedname});
    }

    // The pages on their way to the printer cannot be stopped halfway: Esc
    // and the close box leave their progress box up, modal, to the last page.
    void printingProgressStaysToTheLastPage() {
        torvika::PageProgress progress(app->window.get(), false);
        const auto pagedone = progress.pagedone();
        QTest::qWait(550);  // as long as laying out a long schedule takes
        QVERIFY(pagedone(1, 3));
        auto* box = app->window->findChild<QProgressDialog*>(u"pageprogress"_s);
        QVERIFY(box && box->isVisible());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->close());
        QVERIFY(pagedone(2, 3));
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
    }

    // Laying out a long schedule tells no page done. The box comes all the
    // same once the half second is up; the windows repaint from then on, not
    // before, since only the modal box keeps other commands from starting;
    // and Esc there stops the quote for good.
    void progressShowsAndStopsWhileThePagesAreLaidOut() {
        torvika::PageProgress progress(app->window.get(), true);
        const auto pagedone = progress.pagedone();
        bool handled = false;
        QTimer::singleShot(0, app->window.get(), [&handled] { handled = true; });
        QVERIFY(pagedone(0, 764));
        auto* box = app->window->findChild<QProgressDialog*>(u"pageprogress"_s);
        QVERIFY(box && !box->isVisible());
        QVERIFY(!handled);
        std::this_thread::sleep_for(std::chrono::milliseconds(550));
        QVERIFY(pagedone(0, 764));
        QVERIFY(box->isVisible());
        QVERIFY(handled);
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(box->labelText(), u"ページを作成しています… 0 / 764"_s);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!pagedone(0, 764));
        QVERIFY(!box->isVisible());
    }

    // Stopped while the preview is painted, the preview closes before it
    // offers anything to print.
    void cancelledPreviewClosesUnprinted() {
        app->calculate(planof(32767));
        boxes->onshow = [](QProgressDialog* box) {
            QVERIFY(box->findChild<QPushButton*>());
            QCOMPARE(box->findChild<QPushButton*>()->text(), u"キャンセル"_s);
            box->findChild<QPushButton*>()->click();
        };
        trigger(u"mnuinsatsu"_s);
        QCOMPARE(boxes->shown, 1);
        QCOMPARE(app->modals.previewpages, -1);
        QVERIFY(app->modals.messages().isEmpty());
    }
};

QTEST_MAIN(QuoteLong)
#include "quote_long_test.moc"
