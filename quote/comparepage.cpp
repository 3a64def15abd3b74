/*
 * Builds the customer's comparison of plans. comparisoncontent turns the rows and the quote fields
 * into a QuoteContent, headed by the quote's opening. paintcomparison lays that content out as a
 * rich-text document on a paged device. comparisonpdfbytes runs the painting into a PDF writer set
 * to the A4 landscape layout. The title comes from one function, so the painted heading and the
 * PDF's title match.
 */
#include "comparepage.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <algorithm>
#include <string_view>

#include "quotedocument.h"
#include "quotepdf.h"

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
    // The columns are chosen from the rows themselves, and the headers and each row's cells come
    // from this same list, so they line up.
    const auto columns = comparisoncolumnsfor(rows);
    for (const auto& column : columns) content.table.headers << QString::fromUtf8(column.header);
    for (const ComparisonRow& row : rows) {
        if (!fields.showincome && std::string_view(row.caption) == payratiocaption) continue;
        QStringList cells;
        for (const auto& column : columns) cells << QString::fromStdString(column.shown(row));
        content.table.rows.push_back(cells);
    }
    if (!fields.remarks.isEmpty())
        content.conditions.push_back({u"備考"_s, fields.remarks.join(u'\n'), {}});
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
    // A page 1000 units high and a document 1250 high give a scale of 0.8. A document shorter than
    // the page keeps a scale of 1 and is never enlarged.
    const qreal scale = std::min(1.0, page.height() / height);
    painter.scale(scale, scale);
    document->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(page.width(), height)));
}

// Made in memory and written by the caller, as the quote is.
QByteArray comparisonpdfbytes(const QuoteContent& content, const QString& family) {
    return *pdfbytes(comparisonpagelayout(), comparisontitle(), [&](QPdfWriter& writer) {
        paintcomparison(content, family, writer);
        return true;
    });
}

}  // namespace torvika
