#pragma once

#include <QString>
#include <optional>

#include "quotecontent.h"
#include "quotepages.h"

namespace torvika {

// Writes the quote as a PDF to path, through a temporary file renamed into
// place on success. On failure, the system's text for it; whatever was at
// path stays as it was, as it does when pagedone stops the painting.
std::optional<QString> savequotepdf(const QuoteContent& content, const QString& family,
                                    const QString& path, const PageDone& pagedone = {});

}  // namespace torvika
