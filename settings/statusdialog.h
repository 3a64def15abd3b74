#pragma once

#include <optional>

#include "modes.h"

class QWidget;

namespace torvika {

// Opens the settings dialog modally over parent, showing the settings in
// effect, and returns when it closes: the user's choice after OK, nothing
// after Cancel.
std::optional<Settings> runstatusdialog(QWidget* parent, Settings current);

}  // namespace torvika
