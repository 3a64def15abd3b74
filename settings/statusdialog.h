#pragma once

#include <functional>

#include "modes.h"

class QWidget;

namespace torvika {

// Opens the settings dialog modally over parent, showing the settings in
// effect, and returns when it closes. OK hands the user's choice to take,
// which puts it in effect and answers what to keep for the next run; the
// dialog then saves that, reports each step that fails, and closes. Cancel
// changes nothing.
void runstatusdialog(QWidget* parent, Settings current,
                     const std::function<Settings(Settings)>& take);

}  // namespace torvika
