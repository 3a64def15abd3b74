#include "quotepdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

#include "quotepages.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QByteArray pdfbytes(const QuoteContent& content, const QString& family) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer finishes the file when its painter ends, inside paintquote.
        QPdfWriter writer(&pdf);
        writer.setPageLayout(quotepagelayout());
        writer.setTitle(quotetitle());
        writer.setCreator(u"Torvika"_s);
        paintquote(content, family, writer);
    }
    return pdf.data();
}

// A short write is retried, so that the second attempt reports the system's
// reason (a full disk, a file-size limit).
bool writeall(QIODevice& device, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

// The PDF is made in memory and then written: the PDF writer does not check
// its own writes, so written straight into the file a short write would go
// unnoticed and the truncated file would be committed in place of the old one.
std::optional<QString> savequotepdf(const QuoteContent& content, const QString& family,
                                    const QString& path) {
    const QByteArray bytes = pdfbytes(content, family);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!writeall(file, bytes) || !file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace torvika
