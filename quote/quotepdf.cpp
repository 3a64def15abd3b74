#include "quotepdf.h"

#include <QBuffer>
#include <QPdfWriter>

namespace torvika {

using namespace Qt::StringLiterals;

// The PDF is made in memory and written by the caller: the PDF writer does not
// check its own writes, so written straight into a file a short write would go
// unnoticed and the truncated file would replace the old one. Stopped before
// the end, it is never written at all.
std::optional<QByteArray> pdfbytes(const QPageLayout& layout, const QString& title,
                                   const std::function<bool(QPdfWriter& writer)>& paint) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer finishes the file when its painter ends, inside paint.
        QPdfWriter writer(&pdf);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(u"Torvika"_s);
        if (!paint(writer)) return std::nullopt;
    }
    return pdf.data();
}

std::optional<QByteArray> quotepdfbytes(const QuoteContent& content, const QString& family,
                                        const PageDone& pagedone) {
    return pdfbytes(quotepagelayout(), quotetitle(), [&](QPdfWriter& writer) {
        return paintquote(content, family, writer, pagedone) > 0;
    });
}

}  // namespace torvika
