#pragma once

#include <QFileDialog>

namespace torvika {

// Asks for the path of a file to save to (AcceptSave) or to open
// (AcceptOpen), suggesting a name; empty when the user cancels. Every file
// dialog of the program is this one: the toolkit's own dialog, which tells
// the files it lists apart by kind only, never by what they hold, since
// reading a named pipe with no writer, or a kernel file under /proc, would
// block it for good.
QString choosefile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                   const QString& suggested, const QString& filter);

}  // namespace torvika
