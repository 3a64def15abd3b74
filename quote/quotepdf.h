#pragma once

#include <QString>
#include <optional>

#include "quotecontent.h"

namespace torvika {

// Writes the quote as a PDF to path, through a temporary file renamed into
// place on success. On failure, the system's text for it; whatever was at
// path stays as it was.
std::optional<QString> savequotepdf(const QuoteContent& content, const QString& family,
                                    const QString& path);

}  // namespace torvika
