#include "comparepage.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "quotedocument.h"

namespace torvika {

using namespace Qt::StringLiterals;

QString comparisontitle() { return u"お支払いプランの比較"_s; }

QPageLayout comparisonpagelayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QuoteContent comparisoncontent(const std::vector<ComparisonRow>& rows, const QuoteFields& fields,
                               QDate created) {
    QuoteContent content = quoteopening(fields, created);
    content.table.title = comparisontitle();
    const std::size_t plans = rows.empty() ? 0 : rows.front().figures.size();
    content.table.headers << QString();
    for (std::size_t plan = 0; plan < plans; ++plan)
        content.table.headers << u"案%1"_s.arg(plan + 1);
    for (const ComparisonRow& row : rows) {
        QStringList cells = {QString::fromUtf8(row.caption)};
        for (const ComparedFigure& figure : row.figures)
            cells << QString::fromStdString(withdifference(figure));
        content.table.rows.push_back(cells);
    }
    return content;
}

// Laid out for the device at the page's width; a page too long for it is
// scaled down whole, so the comparison always stays on one sheet.
void paintcomparison(const QuoteContent& content, const QString& family,
                     QPagedPaintDevice& device) {
    const auto document = comparisondocument(comparisontitle(), content, family);
    document->documentLayout()->setPaintDevice(&device);
    const QSizeF page(device.width(), device.height());
    document->setTextWidth(page.width());
    const qreal height = document->documentLayout()->documentSize().height();
    QPainter painter(&device);
    const qreal scale = std::min(1.0, page.height() / height);
    painter.scale(scale, scale);
    document->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(page.width(), height)));
}

// Made in memory and written by the caller, as the quote is.
QByteArray comparisonpdfbytes(const QuoteContent& content, const QString& family) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(comparisonpagelayout());
        writer.setTitle(comparisontitle());
        writer.setCreator(u"Torvika"_s);
        paintcomparison(content, family, writer);
    }
    return pdf.data();
}

}  // namespace torvika
