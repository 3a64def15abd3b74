#pragma once

#include <QString>
#include <QTextDocument>
#include <memory>

#include "quotecontent.h"

namespace torvika {

// The opening of the quote as a flowing document in the given font family:
// the title, the customer, the shop, the dates and the product, then the
// conditions. The table that follows them is painted directly (see
// tablepages.h).
std::unique_ptr<QTextDocument> quotedocument(const QuoteContent& content, const QString& family);

// The comparison of plans as a document: the quote's opening under the title,
// then its table and, in line with its captions, the conditions (see
// comparepage.h).
std::unique_ptr<QTextDocument> comparisondocument(const QString& title, const QuoteContent& content,
                                                  const QString& family);

}  // namespace torvika
