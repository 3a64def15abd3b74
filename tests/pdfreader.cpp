#include "pdfreader.h"

#include <QProcess>
#include <QRegularExpression>

namespace torvika {

using namespace Qt::StringLiterals;

QString runtool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdftext(const QString& pdf, int page) {
    QStringList arguments = {u"-layout"_s};
    if (page > 0) arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    return runtool(u"pdftotext"_s, arguments << pdf << u"-"_s);
}

int pdfpages(const QString& pdf) {
    const auto found =
        QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
            .match(runtool(u"pdfinfo"_s, {pdf}));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

}  // namespace torvika
