#pragma once

#include <QString>
#include <QTextDocument>
#include <memory>

#include "quotecontent.h"

namespace torvika {

// The quote as one flowing document in the given font family: the title and
// the date of printing, the conditions, then the table from a new page.
std::unique_ptr<QTextDocument> quotedocument(const QuoteContent& content, const QString& family);

}  // namespace torvika
