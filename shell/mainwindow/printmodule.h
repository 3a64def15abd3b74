#pragma once

#include <QString>
#include <variant>

#include "quoteprint.h"

namespace torvika {

// The print preview from the print module, loaded on the first call and kept
// loaded; the loader's text when the module cannot be loaded.
std::variant<PreviewPages, QString> loadpreview();

}  // namespace torvika
