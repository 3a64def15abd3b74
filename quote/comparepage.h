#pragma once

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <vector>

#include "comparison.h"
#include "quotecontent.h"
#include "quotefields.h"

namespace torvika {

// The comparison of plans handed to the customer, on one A4 landscape page:
// the quote's opening, then the 比較表 as the window shows it.
QString comparisontitle();
QPageLayout comparisonpagelayout();

// The opening for the fields on the day created, the table of the rows and
// 備考 under it. The share of income is left out unless the fields ask for
// it, as on the quote.
QuoteContent comparisoncontent(const std::vector<ComparisonRow>& rows, const QuoteFields& fields,
                               QDate created);

// Paints the page, made smaller where it would not fit.
void paintcomparison(const QuoteContent& content, const QString& family, QPagedPaintDevice& device);

// The page as the bytes of a PDF, with the font family embedded.
QByteArray comparisonpdfbytes(const QuoteContent& content, const QString& family);

}  // namespace torvika
