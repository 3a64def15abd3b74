/*
 * Reads the program's PDFs back through poppler's command-line tools: runtool runs a program and
 * returns its standard output, pdftext and pdfpages build on it with pdftotext and pdfinfo, and
 * missingline checks the extracted text for expected lines in order.
 */
#include "pdfreader.h"

#include <QProcess>
#include <QRegularExpression>

namespace torvika {

using namespace Qt::StringLiterals;

QString runtool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout and a nonzero exit both give an empty string, so callers cannot tell failure from
    // empty output.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdftext(const QString& pdf, int page) {
    QStringList arguments = {u"-layout"_s};
    // Setting -f and -l to the same page reads that page alone; the "-" output name sends the text
    // to standard output.
    if (page > 0) arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    return runtool(u"pdftotext"_s, arguments << pdf << u"-"_s);
}

int pdfpages(const QString& pdf) {
    const auto found =
        QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
            .match(runtool(u"pdfinfo"_s, {pdf}));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// Each expected line becomes a pattern of escaped words joined by \s+, with ～ turned into a class
// accepting either dash; each search starts where the previous match ended, which is what makes
// order matter.
QString missingline(const QString& text, const QStringList& lines) {
    qsizetype from = 0;
    for (const QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            QStringList pieces = word.split(u'～');
            for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
            word = pieces.join(u"[～〜]"_s);
        }
        const auto found = QRegularExpression(words.join(u"\\s+"_s)).match(text, from);
        if (!found.hasMatch()) return line;
        from = found.capturedEnd();
    }
    return {};
}

}  // namespace torvika
