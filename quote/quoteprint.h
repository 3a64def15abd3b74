#pragma once

#include <QString>

#include "quotecontent.h"

class QWidget;

namespace torvika {

// The quote in a print preview, from which the system's print dialog prints
// it.
void previewquote(const QuoteContent& content, const QString& family, QWidget* parent);

}  // namespace torvika
