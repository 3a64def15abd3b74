#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "comparewindow.h"
#include "filedialog.h"
#include "inputarea.h"
#include "mainwindow.h"
#include "message.h"
#include "quotefieldsdialog.h"
#include "quotefile.h"
#include "recentquotes.h"
#include "rememberedfields.h"
#include "resultsheet.h"
#include "savebytes.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

const QString quotefilter = u"見積ファイル (*.torvika)"_s;

// The file's bytes, or why they cannot be read. Only a plain file is read:
// a pipe or a device could hold the window for good. Beyond the largest
// quote nothing more is read.
std::variant<QByteArray, QString> filebytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return u"ファイルが見つかりません"_s;
    if (!info.isFile()) return u"フォルダーや特殊なファイルは開けません"_s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QByteArray bytes = file.read(maxquotefilesize + 1);
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return bytes;
}

// A quote this program saved always calculates; one edited by hand may not,
// and is refused before it takes the window's place.
std::variant<SavedQuote, QString> readquote(const QString& path) {
    const auto bytes = filebytes(path);
    if (const QString* reason = std::get_if<QString>(&bytes)) return *reason;
    auto read = readquotefile(std::get<QByteArray>(bytes));
    if (const SavedQuote* quote = std::get_if<SavedQuote>(&read)) {
        const PlanResult plan = computeplan(readinput(quote->texts), quote->settings, quote->terms);
        if (const Rejection* refused = std::get_if<Rejection>(&plan))
            return u"項目「inputs」の値では計算できません（%1）"_s.arg(
                QString::fromStdString(refused->message));
    }
    return read;
}

// The time of saving with its offset from UTC, so that the file says when
// it was saved wherever it is read.
QDateTime now() {
    const QDateTime local = QDateTime::currentDateTime();
    return local.toOffsetFromUtc(local.offsetFromUtc());
}

// The settings as the customer's file names them: a value edited by hand
// into torvk.inf and the one 設定's OK stores for it may be the same method.
Settings asfiled(Settings settings) { return settingsfor(feemethod(settings), rounding(settings)); }

}  // namespace

void MainWindow::mnuhiraku_Click() {
    if (!quotemaygo()) return;
    const QString path =
        choosefile(this, QFileDialog::AcceptOpen, u"見積を開く"_s, quotefolder(), quotefilter);
    // The keyboard comes back to the window, also where no window manager
    // hands it back.
    activateWindow();
    if (!path.isEmpty()) openquote(path);
}

void MainWindow::mnuhozon_Click() { savequotefile(); }

// Everything is checked before anything changes: a file that cannot be
// used leaves the window as it was. The settings and terms are the
// customer's, for this window only: neither torvk.inf nor the terms kept
// for the next run change.
void MainWindow::openquote(const QString& path) {
    const auto read = readquote(path);
    if (const QString* reason = std::get_if<QString>(&read)) {
        showmessage(u"%1 を開けませんでした\n%2"_s.arg(QFileInfo(path).fileName(), *reason));
        return;
    }
    const SavedQuote& quote = std::get<SavedQuote>(read);
    putsetup({quote.texts, quote.settings, quote.terms});
    fileterms = quote.terms;
    sheet->clear();
    forgetadoption();
    if (!quotefields) quotefields = new QuoteFieldsDialog(this);
    quotefields->takefields(quote.fields);
    calc(0);
    if (planstate.plan) comparefigures(quote);
    takecomparison(quote.compare);
    // As the window shows it: figures of today's rules, plans that do not
    // calculate left out.
    showfile(path);
    recentlistkept(rememberrecent(path));
}

// The comparison the customer was shown comes back with the quote; a quote
// saved without one leaves none from the customer before. A plan that does
// not calculate (a file edited by hand) has no figures to compare: the user
// learns it is left out, before saving the file again would drop it.
void MainWindow::takecomparison(const std::vector<PlanSetup>& setups) {
    if (setups.empty()) {
        if (comparewindow) comparewindow->setsetups({});
        return;
    }
    const std::size_t leftout = comparison()->setsetups(setups);
    // Beside the quote, which keeps the keyboard.
    comparewindow->show();
    activateWindow();
    if (leftout > 0) showmessage(u"計算できない案 %1 件を比較表から外しました"_s.arg(leftout));
}

// The quote as typed and as the sheet shows it. Without a plan there is no
// quote to keep: the user is told, as for printing.
void MainWindow::savequotefile() {
    const auto bytes = quotebytes();
    if (!bytes) return;
    const QString suggested =
        QDir(quotefolder()).filePath(quotefilename(currentfields().customer, QDate::currentDate()));
    const QString path = savebytes(this, u"見積を保存"_s, suggested, quotefilter,
                                   [&bytes] { return bytes->toStdString(); });
    if (path.isEmpty()) return;
    showfile(path);
    recentlistkept(rememberrecent(path));
}

std::optional<QByteArray> MainWindow::quotebytes() {
    if (!needplan()) return std::nullopt;
    QByteArray bytes = quotefilebytes(quotetosave());
    // Only input texts thousands of characters long make a quote larger than
    // a file can be and still open.
    if (bytes.size() > maxquotefilesize) {
        showmessage(u"見積を保存できませんでした\n%1"_s.arg(toolargequote()));
        return std::nullopt;
    }
    return bytes;
}

// Over the file the quote came from, without a dialog: the user asked to
// keep the changes there.
bool MainWindow::savequoteto(const QString& path) {
    const auto bytes = quotebytes();
    if (!bytes || !writebytes(this, path, bytes->toStdString())) return false;
    showfile(path);
    recentlistkept(rememberrecent(path));
    return true;
}

// A customer who comes back for a quote must find what they were last shown.
bool MainWindow::quotemaygo() {
    if (!quotechanged()) return true;
    switch (askaboutchanges(this, QFileInfo(quotepath).fileName())) {
        case ChangesAnswer::save:
            return savequoteto(quotepath);
        case ChangesAnswer::letgo:
            return true;
        case ChangesAnswer::keep:
            break;
    }
    return false;
}

// A refused plan leaves no quote to compare; what the user chose beside the
// inputs (見積書の項目, the 比較表, 設定, お支払い条件) may still be lost, and
// saving says first to calculate. Typing alone changes no quote.
bool MainWindow::quotechanged() const {
    if (!filedquote) return false;
    if (!planstate.plan) {
        return currentfields() != filedquote->fields || comparedplans() != filedquote->compare ||
               asfiled(planstate.settings) != asfiled(filedquote->settings) ||
               planstate.terms != filedquote->terms;
    }
    SavedQuote shown = quotetosave();
    shown.saved = filedquote->saved;
    return quotefilebytes(shown) != quotefilebytes(*filedquote);
}

// The file serves this run whether or not the list can be kept; the user
// learns that the next run will not have the list as it is now.
void MainWindow::recentlistkept(bool kept) {
    if (!kept) showmessage(notkept(u"最近使った見積"_s));
}

std::vector<PlanSetup> MainWindow::comparedplans() const {
    return comparewindow ? comparewindow->setups() : std::vector<PlanSetup>{};
}

QuoteFields MainWindow::currentfields() const {
    return quotefields ? quotefields->current() : rememberedfields();
}

// The inputs the sheet's figures answer, so that opening the file gives
// those figures.
SavedQuote MainWindow::quotetosave() const {
    const PlanSetup setup = plansetup();
    return {setup.texts, setup.settings, setup.terms, currentfields(), sheettexts(*planstate.plan),
            now(),       comparedplans()};
}

// A figure can change with the program's rules; the user learns which,
// while the sheet shows the figures of today.
void MainWindow::comparefigures(const SavedQuote& quote) {
    const auto shown = [](const std::string& text) {
        return text.empty() ? u"（空欄）"_s : QString::fromStdString(text);
    };
    const SheetTexts today = sheettexts(*planstate.plan);
    QStringList lines;
    for (std::size_t i = 0; i < planfigures.size(); ++i) {
        if (today[i] == quote.results[i]) continue;
        lines << u"%1: 保存時 %2 → 今回 %3"_s.arg(QString::fromUtf8(planfigures[i].caption),
                                                  shown(quote.results[i]), shown(today[i]));
    }
    if (!lines.isEmpty()) showmessage(u"保存時と計算結果が異なります\n"_s + lines.join(u'\n'));
}

void MainWindow::fillrecent() {
    commands.saikin->clear();
    const QStringList paths = recentquotes();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString name = QFileInfo(paths[i]).fileName();
        QAction* entry =
            commands.saikin->addAction(u"&%1 %2"_s.arg(i + 1).arg(name.replace(u'&', u"&&"_s)));
        entry->setToolTip(QDir::toNativeSeparators(paths[i]));
        connect(entry, &QAction::triggered, this, [this, path = paths[i]] { openrecent(path); });
    }
    if (paths.isEmpty()) commands.saikin->addAction(u"（なし）"_s)->setEnabled(false);
}

void MainWindow::openrecent(const QString& path) {
    if (QFileInfo::exists(path)) {
        if (quotemaygo()) openquote(path);
        return;
    }
    const bool kept = forgetrecent(path);
    showmessage(
        u"%1 が見つからないため、最近使った見積から外しました"_s.arg(QFileInfo(path).fileName()));
    recentlistkept(kept);
}

void MainWindow::showfile(const QString& path) {
    quotepath = path;
    filedquote.reset();
    if (!path.isEmpty() && planstate.plan) filedquote = quotetosave();
    setWindowTitle(path.isEmpty() ? u"Torvika Ver2.00"_s
                                  : u"Torvika - "_s + QFileInfo(path).completeBaseName());
}

}  // namespace torvika
