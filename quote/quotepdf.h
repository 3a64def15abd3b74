#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <optional>

#include "quotecontent.h"
#include "quotepages.h"

namespace torvika {

// Pages painted into a PDF in memory, under the title; nothing when paint
// stops before the end (returns false).
std::optional<QByteArray> pdfbytes(const QPageLayout& layout, const QString& title,
                                   const std::function<bool(QPdfWriter& writer)>& paint);

// The quote as the bytes of a PDF, with the font family embedded; nothing
// when pagedone stops the painting.
std::optional<QByteArray> quotepdfbytes(const QuoteContent& content, const QString& family,
                                        const PageDone& pagedone = {});

}  // namespace torvika
