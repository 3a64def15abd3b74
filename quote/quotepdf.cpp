#include "quotepdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

#include "quotepages.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// Nothing when pagedone stopped the painting.
std::optional<QByteArray> pdfbytes(const QuoteContent& content, const QString& family,
                                   const PageDone& pagedone) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer finishes the file when its painter ends, inside paintquote.
        QPdfWriter writer(&pdf);
        writer.setPageLayout(quotepagelayout());
        writer.setTitle(quotetitle());
        writer.setCreator(u"Torvika"_s);
        if (paintquote(content, family, writer, pagedone) == 0) return std::nullopt;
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
// Stopped before the end, it is never written at all.
std::optional<QString> savequotepdf(const QuoteContent& content, const QString& family,
                                    const QString& path, const PageDone& pagedone) {
    const std::optional<QByteArray> bytes = pdfbytes(content, family, pagedone);
    if (!bytes) return std::nullopt;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!writeall(file, *bytes) || !file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace torvika
