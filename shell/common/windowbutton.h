#pragma once

#include <QPushButton>

namespace torvika {

// A button of a window beside the main one, named for tests and screen
// readers by its caption. Enter presses it while it has the keyboard, as
// Space does; outside a dialog Qt would leave Enter unanswered. A double
// click presses it once.
QPushButton* windowbutton(const QString& caption, const QString& name, QWidget* parent);

}  // namespace torvika
