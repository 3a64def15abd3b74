#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageRanges>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <cstring>
#include <memory>

#include "filesizelimit.h"
#include "mainwindow.h"
#include "pdfreader.h"
#include "quotecontent.h"
#include "quotedocument.h"
#include "quotefields.h"
#include "quotepdf.h"
#include "rates.h"
#include "render.h"
#include "replacefile.h"
#include "scheduletext.h"
#include "shell_testsupport.h"
#include "terms.h"
#include "testfiles.h"

using namespace Qt::StringLiterals;
using torvika::missingline;
using torvika::pdfpages;
using torvika::pdftext;
using torvika::runtool;

namespace {

// 36 payments with a bonus addition in bonus months and the customer's income.
const QStringList bonusplan = {u"500000"_s, u"50000"_s,  u"30000"_s, u"12"_s,
                               u"36"_s,     u"250000"_s, u"500000"_s};

const QString savedname = u"お支払いのご案内.pdf"_s;

QByteArray readfile(const QString& name) {
    return QByteArray::fromStdString(torvika::readfile(name.toStdString()));
}

bool printsupportloaded() { return readfile(u"/proc/self/maps"_s).contains("libQt6PrintSupport"); }

void writefile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The plan a new user tried: 298,000 yen, 50,000 down, a 30,000 bonus
// addition, 12.5 %, 24 payments.
const torvika::PlanInput trialplan = {298000, 50000, 30000, 12.5, 24};

// A plan contracted on 2026年12月13日, paid on the 27th from the next month.
torvika::Plan contracted(torvika::PlanInput input, torvika::BonusRule rule,
                         std::array<int, 2> months = {7, 12}, int monthstofirst = 1,
                         torvika::Settings settings = {}) {
    torvika::PaymentTerms terms = torvika::defaultterms({2026, 12, 13});
    terms.bonusrule = rule;
    terms.bonusmonths = months;
    terms.monthstofirst = monthstofirst;
    return std::get<torvika::Plan>(torvika::computeplan(input, settings, terms));
}

const torvika::QuoteFields shopfields = {u"山田太郎"_s,
                                         u"電動アシスト自転車"_s,
                                         u"みどり自転車店"_s,
                                         u"佐藤"_s,
                                         30,
                                         {u"配送料込み"_s, u"保証期間 1年"_s},
                                         false};

// The first payment of the plan's schedule whose cells the text does not hold
// on one line, in order, as the schedule window shows them; empty when it
// holds every one.
QString rowmissing(const torvika::Plan& plan, const QString& text) {
    for (const auto& row : torvika::computeschedule(plan)) {
        QStringList cells;
        for (const auto& column : torvika::schedulecolumns) {
            const std::string cell =
                column.shown(torvika::dated(row, torvika::firstmonth(plan.terms)));
            if (!cell.empty()) cells << QRegularExpression::escape(QString::fromStdString(cell));
        }
        if (!QRegularExpression(u"^\\s*"_s + cells.join(u"\\s+"_s) + u"\\s*$"_s,
                                QRegularExpression::MultilineOption)
                 .match(text)
                 .hasMatch())
            return cells.join(u' ');
    }
    return {};
}

// What the quote says before its schedule, a line for each item and for each
// line of the conditions, its words apart by one space.
QStringList saidlines(const torvika::QuoteContent& content) {
    QStringList lines;
    if (!content.customer.isEmpty()) lines << content.customer;
    lines << content.from << content.dates;
    if (!content.product.isEmpty()) lines << content.product;
    for (const auto& line : content.conditions)
        lines << QStringList{line.caption, line.value, line.unit}.join(u' ').trimmed();
    return lines;
}

}  // namespace

Q_DECLARE_METATYPE(torvika::Plan)
Q_DECLARE_METATYPE(torvika::QuoteFields)

class Quote : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<torvika::ShownWindow> app;

    QAction* action(const QString& name) { return app->window->findChild<QAction*>(name); }

    // Ctrl plus key (and Shift) pressed with the cursor in the price field.
    // The quote of a plan of 120 payments, over four pages.
    torvika::QuoteContent longquote() {
        QStringList inputs = bonusplan;
        inputs[2] = u"10000"_s;
        inputs[4] = u"120"_s;
        app->calculate(inputs);
        if (!app->window->state().plan) qFatal("the plan of 120 payments was refused");
        return torvika::quotecontent(*app->window->state().plan, {}, QDate(2026, 12, 13));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        app->field(u"商品代金_t"_s)->setFocus();
        QTest::keyClick(app->field(u"商品代金_t"_s), key, modifiers);
    }

private slots:
    void init() {
        app = std::make_unique<torvika::ShownWindow>();
        QVERIFY(QTest::qWaitForWindowActive(app->window.get()));
    }

    void cleanup() { app.reset(); }

    void menusOfferTheQuoteAndTheCopy() {
        const auto* file = app->window->findChild<QMenu*>(u"mnufile"_s);
        QStringList items;
        for (const QAction* a : file->actions()) items << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(items,
                 (QStringList{u"新規作成(&N)"_s, u"見積を開く(&O)..."_s, u"見積を保存(&V)..."_s,
                              u"最近使った見積(&R)"_s, u"-"_s, u"設定(&S)"_s, u"-"_s,
                              u"印刷(&P)..."_s, u"PDFに保存(&D)..."_s, u"Torvikaの終了(&X)"_s}));
        QCOMPARE(action(u"mnuinsatsu"_s)->shortcut(), QKeySequence(u"Ctrl+P"_s));
        const auto* keisan = app->window->findChild<QMenu*>(u"mnukeisan"_s);
        items.clear();
        for (const QAction* a : keisan->actions()) items << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(items.mid(0, 4), (QStringList{u"計算実行(&C)"_s, u"ファイル出力(&F)"_s,
                                               u"結果をコピー(&Y)"_s, u"-"_s}));
        QCOMPARE(action(u"mnukekkacopy"_s)->text(), u"結果をコピー(&Y)"_s);
        QCOMPARE(action(u"mnukekkacopy"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+C"_s));
        QCOMPARE(app->window->findChild<QToolBar*>(u"Toolbar1"_s)->actions().size(), 8);
    }

    void pdfStatesThePlanAsTheSheetShowsIt() {
        app->calculate(bonusplan);
        app->modals.quotefields = [](QDialog* dialog) {
            dialog->findChild<QCheckBox*>(u"収入と支払い割合を載せる"_s)->setChecked(true);
            dialog->accept();
        };
        action(u"mnupdf"_s)->trigger();
        QCOMPARE(app->modals.savedialogs, 1);
        QVERIFY2(app->modals.messages().isEmpty(), qPrintable(app->modals.messages().join(u'\n')));
        QCOMPARE(pdfpages(savedname), 2);
        const QString text = pdftext(savedname, 1);
        QVERIFY(text.contains(u"お支払いのご案内"_s));
        QVERIFY(text.contains(QDate::currentDate().toString(u"yyyy年M月d日"_s)));
        // Each caption with its figure, exactly as the sheet shows it, and
        // its unit on one line.
        const QString later = u"２回目以降分割支払金（%1回）"_s.arg(app->field(u"回数"_s)->text());
        const QList<std::pair<QString, QString>> lines = {
            {u"①商品代金（現金価格）"_s, u"商品代金結果"_s},
            {u"②頭金"_s, u"頭金結果"_s},
            {u"③残金（①－②）"_s, u"残金結果"_s},
            {u"④分割払手数料"_s, u"分割手数料結果"_s},
            {u"⑤分割支払金合計（③＋④）"_s, u"分割支払金合計結果"_s},
            {u"⑥支払総額（割賦販売価格）（①＋④）"_s, u"支払総額結果"_s},
            {u"１回目分割支払金"_s, u"分割支払金1結果"_s},
            {later, u"分割支払金2結果"_s},
            {u"ボーナス月の加算額"_s, u"ボーナス月加算結果"_s},
            {u"ボーナス併用回数"_s, u"ボーナス併用回数結果"_s},
            {u"年間支払額"_s, u"年間支払額結果"_s},
            {u"月平均支払額"_s, u"月平均支払額結果"_s},
            {u"平均支払い割合"_s, u"平均支払割合結果"_s},
            {u"年収"_s, u"年収結果"_s},
            {u"平均月収"_s, u"平均月収結果"_s}};
        for (const auto& [caption, name] : lines) {
            const QString figure = app->field(name)->text();
            QVERIFY2(!figure.isEmpty(), qPrintable(name));
            const QRegularExpression line(
                u"^\\s*%1\\s+%2\\s*[円回％]\\s*$"_s.arg(QRegularExpression::escape(caption),
                                                        QRegularExpression::escape(figure)),
                QRegularExpression::MultilineOption);
            QVERIFY2(line.match(text).hasMatch(), qPrintable(caption + u' ' + figure));
        }
        QVERIFY(QRegularExpression(u"支払回数\\s+36\\s*回"_s).match(text).hasMatch());
        QVERIFY(QRegularExpression(u"利率計算方式\\s+実質年率"_s).match(text).hasMatch());
        // The rate of the payments as due and the rate typed, with two
        // decimals; one 実質年率 only.
        const torvika::Plan& plan = *app->window->state().plan;
        const QList<std::pair<QString, double>> rates = {
            {u"100円当たり手数料"_s, torvika::feeper100(plan)},
            {u"手数料計算の利率（実質年率方式）"_s, plan.input.rate},
            {u"実質年率"_s, torvika::duerate(plan)}};
        for (const auto& [caption, value] : rates) {
            const QString figure = QString::fromStdString(torvika::fmtpercent2(value));
            QVERIFY2(QRegularExpression(u"^\\s*%1\\s+%2\\s*[円％]\\s*$"_s.arg(caption, figure),
                                        QRegularExpression::MultilineOption)
                         .match(text)
                         .hasMatch(),
                     qPrintable(caption + u' ' + figure));
        }
        QVERIFY(!text.contains(u"実質年率（見積）"_s));
        QVERIFY(text.contains(u"1 / 2"_s));
        // The schedule follows on the next page, every cell as the schedule
        // window shows it.
        const QString schedule = pdftext(savedname, 2);
        QVERIFY(schedule.contains(u"お支払い予定表"_s));
        QCOMPARE(rowmissing(plan, schedule), QString());
        QVERIFY(schedule.contains(u"2 / 2"_s));
        // The Japanese font travels inside the file.
        const QString fonts = runtool(u"pdffonts"_s, {savedname});
        QVERIFY2(QRegularExpression(u"IPAGothic.*\\byes\\b"_s).match(fonts).hasMatch(),
                 qPrintable(fonts));
    }

    // Amounts of tens of trillions of yen, which the sheet still shows whole,
    // make the table's figures wider than the paper: they are set smaller,
    // and every one is on the page.
    void aScheduleWiderThanThePageIsSetSmaller() {
        const torvika::Plan plan =
            contracted({60000000000000, 5000000000000, 3000000000000, 15, 36},
                       torvika::BonusRule::chosenmonths);
        const torvika::QuoteContent content = torvika::quotecontent(plan, {}, QDate(2026, 12, 13));
        const QString pdf = app->folder.filepath(u"wide.pdf"_s);
        writefile(pdf, *torvika::quotepdfbytes(content, u"IPAGothic"_s));
        QCOMPARE(pdfpages(pdf), 2);
        QCOMPARE(rowmissing(plan, pdftext(pdf, 2)), QString());
    }

    // Measuring the cells of a long schedule comes before its first page and
    // is told as none done of the pages the quote will take, so that its
    // progress can show and stop there: stopped, no PDF is made.
    void layingOutIsToldBeforeThePagesAndStops() {
        const torvika::QuoteContent content = torvika::quotecontent(
            contracted({298000, 50000, 0, 12.5, 3000}, torvika::BonusRule::everysixth), {},
            QDate(2026, 12, 13));
        QList<QPair<int, int>> told;
        const auto pdf = torvika::quotepdfbytes(content, u"IPAGothic"_s, [&](int done, int total) {
            told << qMakePair(done, total);
            return true;
        });
        QVERIFY(pdf);
        const QString saved = app->folder.filepath(u"told.pdf"_s);
        writefile(saved, *pdf);
        const int pages = pdfpages(saved);
        QList<QPair<int, int>> expected;
        for (int done = 0; done <= pages; ++done) expected << qMakePair(done, pages);
        QVERIFY(told.size() > pages + 1);
        QCOMPARE(told.mid(told.size() - pages - 1), expected);
        QCOMPARE(told.count(qMakePair(0, pages)), told.size() - pages);

        int asked = 0;
        QVERIFY(!torvika::quotepdfbytes(content, u"IPAGothic"_s, [&](int done, int) {
            ++asked;
            return done > 0;
        }));
        QCOMPARE(asked, 1);
    }

    // The schedule of 120 payments runs over several pages after the
    // conditions: its header on every page, every payment once, in order.
    void longScheduleRepeatsItsHeaderOnEveryPage() {
        const torvika::QuoteContent content = longquote();
        QCOMPARE(content.table.rows.size(), std::size_t(120));
        const QString pdf = app->folder.filepath(u"long.pdf"_s);
        writefile(pdf, *torvika::quotepdfbytes(content, u"IPAGothic"_s));

        const int pages = pdfpages(pdf);
        QCOMPARE(pages, 4);
        const QRegularExpression header(
            u"^\\s*回\\s+支払年月\\s+支払額\\s+分割支払金\\s+ボーナス加算\\s+元金\\s+手数料\\s+"
            u"支払後残高\\s+一括返済額\\s*$"_s,
            QRegularExpression::MultilineOption);
        const QRegularExpression row(u"^\\s*(\\d+)\\s+\\d{4}年\\d+月\\s"_s,
                                     QRegularExpression::MultilineOption);
        QVERIFY(!row.match(pdftext(pdf, 1)).hasMatch());  // the table starts on a new page
        QList<int> rows;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdftext(pdf, page);
            QVERIFY2(text.contains(u"%1 / %2"_s.arg(page).arg(pages)), qPrintable(text));
            if (page == 1) continue;
            QVERIFY2(header.match(text).hasMatch(), qPrintable(text));
            for (const auto& found : row.globalMatch(text)) rows << found.captured(1).toInt();
        }
        // Every row once, in order: none lost or doubled where a page breaks.
        QList<int> expected;
        for (int i = 1; i <= 120; ++i) expected << i;
        QCOMPARE(rows, expected);
    }

    // Pages 2 and 3 chosen in the print dialog: those two go to the printer,
    // numbered as in the whole quote, not all of the pages. Pages past the
    // last start no blank sheet.
    void aRangeOfPagesPrintsThosePagesAlone() {
        const torvika::QuoteContent content = longquote();
        QPdfWriter beyond(app->folder.filepath(u"beyond.pdf"_s));
        beyond.setPageRanges(QPageRanges::fromString(u"5-9"_s));
        QCOMPARE(torvika::paintquote(content, u"IPAGothic"_s, beyond), 0);

        const auto bytes = torvika::pdfbytes(
            torvika::quotepagelayout(), torvika::quotetitle(), [&](QPdfWriter& printer) {
                printer.setPageRanges(QPageRanges::fromString(u"2-3"_s));
                return torvika::paintquote(content, u"IPAGothic"_s, printer) > 0;
            });
        const QString pdf = app->folder.filepath(u"range.pdf"_s);
        writefile(pdf, *bytes);
        QCOMPARE(pdfpages(pdf), 2);
        QVERIFY(pdftext(pdf, 1).contains(u"2 / 4"_s));
        QVERIFY(pdftext(pdf, 2).contains(u"3 / 4"_s));
    }

    // Page 1 of the PDF, in order: who the quote is for and from, its dates,
    // the product, the conditions with when each payment falls, one 実質年率
    // (the rate of the payments as due) beside the rate typed and why they
    // differ, and 備考; the income figures only when asked for.
    void quoteStatesTheTermsInOrder_data() {
        QTest::addColumn<torvika::Plan>("plan");
        QTest::addColumn<QString>("bonusmonths");
        QTest::newRow("指定月 7月・12月")
            << contracted(trialplan, torvika::BonusRule::chosenmonths) << u"7月・12月"_s;
        QTest::newRow("6回ごと") << contracted(trialplan, torvika::BonusRule::everysixth)
                                 << u"6回ごと"_s;
    }

    void quoteStatesTheTermsInOrder() {
        QFETCH(torvika::Plan, plan);
        QFETCH(QString, bonusmonths);
        const QString pdf = app->folder.filepath(u"terms.pdf"_s);
        writefile(
            pdf, *torvika::quotepdfbytes(
                     torvika::quotecontent(plan, shopfields, QDate(2026, 12, 13)), u"IPAGothic"_s));
        const QString text = pdftext(pdf, 1);
        const QString rate = QString::fromStdString(torvika::fmtpercent2(torvika::duerate(plan)));
        QCOMPARE(missingline(text, {u"お支払いのご案内"_s,
                                    u"山田太郎 様"_s,
                                    u"みどり自転車店"_s,
                                    u"担当者 佐藤"_s,
                                    u"作成日 2026年12月13日"_s,
                                    u"有効期限 2027年1月12日"_s,
                                    u"商品名 電動アシスト自転車"_s,
                                    u"①商品代金（現金価格） 298,000 円"_s,
                                    u"ボーナス併用回数 4 回"_s,
                                    u"契約日 2026年12月13日"_s,
                                    u"支払期間 2027年1月27日～2028年12月27日"_s,
                                    u"お支払い日 毎月27日"_s,
                                    u"初回お支払い 2027年1月27日 7,473円"_s,
                                    u"2回目以降 2027年2月から毎月 6,700円 × 23回"_s,
                                    u"ボーナス月 "_s + bonusmonths + u" 30,000円 × 4回"_s,
                                    u"手数料計算の利率（実質年率方式） 12.50 ％"_s,
                                    u"100円当たり手数料"_s,
                                    u"実質年率 "_s + rate + u" ％"_s,
                                    u"※実質年率は実際のお支払い額と日程から計算しており"_s,
                                    u"備考 配送料込み"_s,
                                    u"保証期間 1年"_s}),
                 QString());
        QVERIFY(!text.contains(u"実質年率（見積）"_s));
        QVERIFY(!text.contains(u"年間支払額"_s));
        // The schedule's months follow the terms.
        QVERIFY(QRegularExpression(u"^\\s*1\\s+2027年1月\\s"_s, QRegularExpression::MultilineOption)
                    .match(pdftext(pdf, 2))
                    .hasMatch());
    }

    // Conditions too long for page 1 go on over page 2, each line once: a
    // line past the page's end is no hidden text on the page before or after,
    // which a search or a copy would find twice. The first line of 備考 stays
    // beside its caption, however long.
    void conditionsOverTwoPagesSayEachLineOnce_data() {
        QTest::addColumn<int>("firstwords");
        QTest::newRow("a later line at the break") << 24;
        QTest::newRow("the first line at the break") << 80;
    }

    void conditionsOverTwoPagesSayEachLineOnce() {
        QFETCH(int, firstwords);
        torvika::QuoteFields fields = shopfields;
        fields.showincome = true;
        fields.remarks.clear();
        QStringList words;
        for (int line = 1; line <= torvika::maxremarklines; ++line) {
            QStringList said;
            for (int word = 1; word <= (line == 1 ? firstwords : 24); ++word)
                said << u"r%1w%2"_s.arg(line).arg(word);
            fields.remarks << said.join(u' ');
            if (line > 1) words << said;
        }
        const QString pdf = app->folder.filepath(u"long.pdf"_s);
        writefile(pdf,
                  *torvika::quotepdfbytes(
                      torvika::quotecontent(contracted({298000, 50000, 0, 12.5, 24, 250000, 500000},
                                                       torvika::BonusRule::everysixth),
                                            fields, QDate(2026, 12, 13)),
                      u"IPAGothic"_s));
        const QString text = pdftext(pdf);
        QVERIFY(pdfpages(pdf) >= 3);
        QCOMPARE(missingline(pdftext(pdf, 1), {u"備考 r1w1"_s}), QString());
        for (const QString& word : words)
            QVERIFY2(text.count(QRegularExpression(u"\\b%1\\b"_s.arg(word))) == 1,
                     qPrintable(word));
    }

    void conditionsFollowThePlanAndTheFields_data() {
        QTest::addColumn<torvika::Plan>("plan");
        QTest::addColumn<torvika::QuoteFields>("fields");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");
        using torvika::BonusRule;
        const torvika::PlanInput nobonus = {298000, 50000, 0, 12.5, 24};
        const torvika::PlanInput withincome = {298000, 50000, 0, 12.5, 24, 250000, 500000};
        torvika::QuoteFields income = shopfields;
        income.showincome = true;
        torvika::QuoteFields bare;
        bare.validdays = 0;
        QTest::newRow("one payment: no later ones, no bonus month")
            << contracted({298000, 50000, 0, 12.5, 1}, BonusRule::everysixth) << shopfields
            << QStringList{u"支払期間 2027年1月27日～2027年1月27日"_s, u"ボーナス月 なし"_s}
            << QStringList{u"2回目以降"_s};
        QTest::newRow("no bonus addition: ボーナス月 なし")
            << contracted(nobonus, BonusRule::chosenmonths) << shopfields
            << QStringList{u"ボーナス月 なし"_s, u"2回目以降 2027年2月から毎月"_s}
            << QStringList{u"ボーナス月のご加算"_s};
        QTest::newRow("chosen months outside the payments: なし")
            << contracted({298000, 50000, 30000, 12.5, 3}, BonusRule::chosenmonths) << shopfields
            << QStringList{u"ボーナス月 なし"_s} << QStringList{u"ボーナス月のご加算"_s};
        QTest::newRow("one chosen month")
            << contracted(trialplan, BonusRule::chosenmonths, {12, torvika::nomonth}) << shopfields
            << QStringList{u"ボーナス月 12月 30,000円 × 2回"_s} << QStringList();
        QTest::newRow("a bonus month first: the first payment as due, with its addition")
            << contracted(trialplan, BonusRule::chosenmonths, {1, torvika::nomonth}) << shopfields
            << QStringList{u"初回お支払い 2027年1月27日 39,973円（ボーナス加算 30,000円を含む）"_s,
                           u"ボーナス月 1月 30,000円 × 2回"_s}
            << QStringList();
        QTest::newRow("one payment with its bonus: the bonus is no cause of the difference")
            << contracted({298000, 50000, 30000, 12.5, 1}, BonusRule::chosenmonths,
                          {7, torvika::nomonth}, 7)
            << shopfields
            << QStringList{u"ボーナス加算 30,000円を含む"_s, u"翌々月以降からのお支払い開始"_s}
            << QStringList{u"ボーナス月のご加算"_s};
        QTest::newRow("first payment three months on: a cause of the difference")
            << contracted(nobonus, BonusRule::everysixth, {7, 12}, 3) << shopfields
            << QStringList{u"初回お支払い 2027年3月27日"_s, u"翌々月以降からのお支払い開始"_s}
            << QStringList();
        QTest::newRow("add-on rate named for what it is")
            << contracted(trialplan, BonusRule::everysixth, {7, 12}, 1, {1, 0}) << shopfields
            << QStringList{u"手数料計算の利率（アドオン方式・お支払い期間全体） 12.50 ％"_s,
                           u"※アドオン方式の利率はお支払い期間全体で残金に一度かかる"_s}
            << QStringList{u"手数料計算の利率（実質年率方式）"_s};
        QTest::newRow("a rate typed with a third decimal states it")
            << contracted({298000, 50000, 0, 12.345, 24}, BonusRule::everysixth) << shopfields
            << QStringList{u"手数料計算の利率（実質年率方式） 12.345 ％"_s} << QStringList();
        QTest::newRow("rates agreeing to the hundredth: no note")
            << contracted({10000000, 0, 0, 12, 12}, BonusRule::everysixth) << shopfields
            << QStringList{u"実質年率 12.00 ％"_s} << QStringList{u"※"_s};
        QTest::newRow("income asked for and given")
            << contracted(withincome, BonusRule::everysixth) << income
            << QStringList{u"年間支払額"_s, u"平均月収"_s} << QStringList();
        QTest::newRow("income given but not asked for")
            << contracted(withincome, BonusRule::everysixth) << shopfields << QStringList()
            << QStringList{u"年間支払額"_s, u"平均月収"_s};
        QTest::newRow("nothing given: the date made only")
            << contracted(nobonus, BonusRule::everysixth) << bare
            << QStringList{u"作成日 2026年12月13日"_s}
            << QStringList{u"様"_s, u"担当者"_s, u"有効期限"_s, u"商品名"_s, u"備考"_s};
    }

    void conditionsFollowThePlanAndTheFields() {
        QFETCH(torvika::Plan, plan);
        QFETCH(torvika::QuoteFields, fields);
        QFETCH(QStringList, said);
        QFETCH(QStringList, unsaid);
        const QString lines =
            saidlines(torvika::quotecontent(plan, fields, QDate(2026, 12, 13))).join(u'\n');
        for (const QString& text : said) QVERIFY2(lines.contains(text), qPrintable(lines));
        for (const QString& text : unsaid) QVERIFY2(!lines.contains(text), qPrintable(text));
    }

    // A plan without a figure in a row (one payment has no later ones)
    // leaves that row on paper as tall as the others.
    void anEmptyCellLeavesItsRowAsTallAsTheOthers() {
        torvika::QuoteContent content;
        content.table = {{},
                         {QString(), u"案1"_s, u"案2"_s},
                         {{u"①商品代金"_s, u"298,000"_s, u"298,000"_s},
                          {u"２回目以降"_s, u"6,700"_s, QString()},
                          {u"⑥支払総額"_s, u"331,573"_s, u"298,000"_s}}};
        const auto document =
            torvika::comparisondocument(u"比較表"_s, content, torvika::japanesefont().family());
        document->setTextWidth(1000);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(frame)) table = t;
        QVERIFY(table);
        const auto top = [&](int row) {
            const QTextBlock block = table->cellAt(row, 0).firstCursorPosition().block();
            return document->documentLayout()->blockBoundingRect(block).top();
        };
        QCOMPARE(top(3) - top(2), top(2) - top(1));
    }

    void commandsWithoutAPlanSayToCalculateFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("messages");
        const QString first = u"先に計算を実行してください"_s;
        QTest::newRow("print before any calculation")
            << u"mnuinsatsu"_s << QStringList() << QStringList{first};
        QTest::newRow("PDF before any calculation")
            << u"mnupdf"_s << QStringList() << QStringList{first};
        QTest::newRow("copy before any calculation")
            << u"mnukekkacopy"_s << QStringList() << QStringList{first};
        // The sheet keeps the last figures, dimmed, but they answer no plan.
        const QStringList rejected = {u"abc"_s, u""_s, u""_s, u"12"_s, u"36"_s, u""_s, u""_s};
        const QStringList afterrejection = {u"商品代金を正しく入力してください"_s, first};
        QTest::newRow("PDF after a rejection") << u"mnupdf"_s << rejected << afterrejection;
        QTest::newRow("print after a rejection") << u"mnuinsatsu"_s << rejected << afterrejection;
        QTest::newRow("copy after a rejection") << u"mnukekkacopy"_s << rejected << afterrejection;
        QTest::newRow("schedule after a rejection")
            << u"mnuyoteihyou"_s << rejected << afterrejection;
        QTest::newRow("早見表 after a rejection")
            << u"mnuhayamihyou"_s << rejected << afterrejection;
    }

    void commandsWithoutAPlanSayToCalculateFirst() {
        QFETCH(QString, command);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, messages);
        if (!inputs.isEmpty()) {
            app->calculate(bonusplan);
            app->calculate(inputs);
        }
        QGuiApplication::clipboard()->setText(u"something else"_s);
        action(command)->trigger();
        QCOMPARE(app->modals.messages(), messages);
        QCOMPARE(app->modals.savedialogs, 0);
        QCOMPARE(app->modals.previewpages, -1);
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), u"something else"_s);
        for (const QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(window == app->window.get() || !window->isVisible(),
                     qPrintable(window->objectName()));
    }

    // The print support library is loaded by the first print, not before;
    // the tests before this one do not print.
    void printShowsThePreviewFromAnyField() {
        app->calculate(bonusplan);
        QVERIFY(!printsupportloaded());
        press(Qt::Key_P);
        QVERIFY(printsupportloaded());
        QCOMPARE(app->modals.previewpages, 2);  // the conditions, then the schedule
        QVERIFY(app->modals.messages().isEmpty());
    }

    // The preview from the keyboard alone: Page Down turns the page, Ctrl+P
    // opens the print dialog, and the window has the keyboard again after.
    void thePreviewAnswersTheKeyboard() {
        app->calculate(bonusplan);
        QList<int> pages;
        app->modals.preview = [&pages](QDialog* preview) {
            if (!pages.isEmpty()) return true;
            if (!preview->isActiveWindow()) return false;
            // The page shown, in the toolbar's box beside "/ N".
            const auto shown = [preview] {
                for (const QLineEdit* box : preview->findChildren<QLineEdit*>()) {
                    bool number = false;
                    const int page = box->text().toInt(&number);
                    if (number) return page;
                }
                return 0;
            };
            pages << shown();
            QTest::keyClick(preview->focusWidget(), Qt::Key_PageDown);
            pages << shown();
            // Also from the page number's box and the zoom box.
            for (QLineEdit* box : preview->findChildren<QLineEdit*>()) {
                box->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
                pages << shown();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
                pages << shown();
            }
            // Later, as its own event: the print dialog's loop must leave the
            // answering free to close it.
            QTimer::singleShot(0, preview, [preview] {
                QTest::keyClick(preview->focusWidget(), Qt::Key_P, Qt::ControlModifier);
            });
            return false;
        };
        press(Qt::Key_P);
        QCOMPARE(pages, (QList<int>{1, 2, 1, 2, 1, 2}));
        QCOMPARE(app->modals.printdialogs, 1);
        // Closed, it gives the keyboard back to the window it was opened from.
        QTRY_COMPARE(QApplication::activeWindow(), app->window.get());
    }

    void pdfThatCannotBeWrittenIsShownAndTheOldFileKept() {
        app->calculate(bonusplan);
        writefile(savedname, "an earlier quote");
        {
            const torvika::FileSizeLimit limit(4096);
            action(u"mnupdf"_s)->trigger();
        }
        QCOMPARE(app->modals.messages(), QStringList{savedname + u" を保存できませんでした\n"_s +
                                                     QString::fromLocal8Bit(std::strerror(EFBIG))});
        QCOMPARE(readfile(savedname), QByteArray("an earlier quote"));
        // No temporary file left behind.
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{savedname});
    }

    void directoryInPlaceOfThePdfIsReportedAndKept() {
        app->calculate(bonusplan);
        QVERIFY(QDir().mkdir(savedname));
        const QByteArray pdf = *torvika::quotepdfbytes(
            torvika::quotecontent(*app->window->state().plan, {}, QDate::currentDate()),
            u"IPAGothic"_s);
        const auto error = torvika::replacefile(savedname.toStdString(), pdf.toStdString());
        QVERIFY(error && !error->text.empty());
        QVERIFY(QFileInfo(savedname).isDir());
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
    }

    void copyPutsTheSheetOnTheClipboard_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("expected");
        // Tab order: the left column top to bottom, then the right one, after
        // the count of payments. A blank figure has no unit.
        QTest::newRow("the first worked example")
            << QStringList{u"100000"_s, u"10000"_s,  u"0"_s,     u"15"_s,
                           u"12"_s,     u"200000"_s, u"400000"_s}
            << u"支払回数\t12\t回\n"
               u"①商品代金\t100,000\t円\n"
               u"②頭金\t10,000\t円\n"
               u"③残金（①－②）\t90,000\t円\n"
               u"分割払手数料率（％）\t8.31\t％\n"
               u"④分割払手数料\t7,478\t円\n"
               u"⑤分割支払金合計（③＋④）\t97,478\t円\n"
               u"⑥支払総額（①＋④）\t107,478\t円\n"
               u"１回目分割支払金\t8,378\t円\n"
               u"２回目以降の支払い回数\t11\t回\n"
               u"２回目以降分割支払金\t8,100\t円\n"
               u"ボーナス併用回数\t0\t回\n"
               u"ボーナス月の加算額\t\t\n"
               u"年間支払額\t97,478\t円\n"
               u"月平均支払額\t8,123\t円\n"
               u"平均支払い割合\t3\t％\n"
               u"年収\t3,200,000\t円\n"
               u"平均月収\t266,667\t円\n"_s;
    }

    void copyPutsTheSheetOnTheClipboard() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, expected);
        app->calculate(inputs);
        QGuiApplication::clipboard()->setText(u"something else"_s);
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(app->modals.messages().isEmpty());
    }
};

QTEST_MAIN(Quote)
#include "quote_test.moc"
