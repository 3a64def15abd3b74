#include "quotepdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "quotepages.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The PDF is made in memory and written by the caller: the PDF writer does not
// check its own writes, so written straight into a file a short write would go
// unnoticed and the truncated file would replace the old one.
QByteArray quotepdfbytes(const QuoteContent& content, const QString& family) {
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

}  // namespace torvika
