#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

#include "quotecontent.h"

namespace torvika {

// The quote's title, also the PDF's and the print job's.
QString quotetitle();

// A4 portrait, with margins a desktop printer can keep to.
QPageLayout quotepagelayout();

// Told after each page is painted how many are done of how many, and while
// the pages are laid out, none done yet; returning false stops the painting
// there.
using PageDone = std::function<bool(int done, int total)>;

// Lays the quote out on the device's pages and paints them, each with its
// number "n / N" in a band at the foot; of a range of pages set on the
// device (chosen in the print dialog), those pages alone. Returns the number
// of pages, or 0 when pagedone stopped it (the pages painted until then stay
// on the device) or the range holds none of them.
int paintquote(const QuoteContent& content, const QString& family, QPagedPaintDevice& device,
               const PageDone& pagedone = {});

}  // namespace torvika
