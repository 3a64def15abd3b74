#pragma once

#include <QByteArray>
#include <QString>

#include "quotecontent.h"

namespace torvika {

// The quote as the bytes of a PDF, with the font family embedded.
QByteArray quotepdfbytes(const QuoteContent& content, const QString& family);

}  // namespace torvika
