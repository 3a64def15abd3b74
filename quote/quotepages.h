#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include "quotecontent.h"

namespace torvika {

// The quote's title, also the PDF's and the print job's.
QString quotetitle();

// A4 portrait, with margins a desktop printer can keep to.
QPageLayout quotepagelayout();

// Lays the quote out on the device's pages and paints them, each with its
// number "n / N" in a band at the foot. Returns the number of pages.
int paintquote(const QuoteContent& content, const QString& family, QPagedPaintDevice& device);

}  // namespace torvika
