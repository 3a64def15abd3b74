#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace torvika {

// Opens the settings dialog modally over parent and returns when it closes.
// OK stores and saves the choices; messages go through showmessage.
void runstatusdialog(QWidget* parent, const std::function<void(const QString&)>& showmessage);

}  // namespace torvika
