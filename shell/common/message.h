#pragma once

class QString;
class QWidget;

namespace torvika {

struct SaveError;

// A modal box over parent with one OK button, no icon and the application's
// title: the one way the program tells the user something.
void showmessage(QWidget* parent, const QString& text);

// The message for a file that could not be written: its name, and the
// system's reason on the next line.
QString notsaved(const QString& name, const SaveError& error);

}  // namespace torvika
