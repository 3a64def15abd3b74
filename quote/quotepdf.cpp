#include "quotepdf.h"

#include <QBuffer>
#include <QPdfWriter>

namespace torvika {

using namespace Qt::StringLiterals;

// The PDF is made in memory and written by the caller: the PDF writer does not
// check its own writes, so written straight into a file a short write would go
// unnoticed and the truncated file would replace the old one. Stopped before
// the end, it is never written at all.
std::optional<QByteArray> quotepdfbytes(const QuoteContent& content, const QString& family,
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

}  // namespace torvika
