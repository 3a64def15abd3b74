#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "quotecontent.h"
#include "quotepages.h"

namespace torvika {

// The quote as the bytes of a PDF, with the font family embedded; nothing
// when pagedone stops the painting.
std::optional<QByteArray> quotepdfbytes(const QuoteContent& content, const QString& family,
                                        const PageDone& pagedone = {});

}  // namespace torvika
