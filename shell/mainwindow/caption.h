#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace torvika {

// A caption or unit label at a twip position, as wide as its text.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, int x, int y);

}  // namespace torvika
