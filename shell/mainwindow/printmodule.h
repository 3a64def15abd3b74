#pragma once

#include <QString>
#include <variant>

#include "quoteprint.h"

namespace torvika {

// The print preview from the print module, loaded on the first call and kept
// loaded; when the module cannot be loaded, the loader's text for each place
// it was looked for.
std::variant<PreviewPages, QString> loadpreview();

// The pages in the print preview over parent, or the loader's text in the
// one message box; then parent has the keyboard again.
void showpreview(QWidget* parent, const QPageLayout& layout, const QString& title,
                 const PaintPages& paint);

}  // namespace torvika
