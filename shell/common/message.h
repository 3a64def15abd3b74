#pragma once

class QString;
class QWidget;

namespace torvika {

struct SaveError;

// A modal box over parent with one OK button, no icon and the application's
// title: the one way the program tells the user something.
void showmessage(QWidget* parent, const QString& text);

// What the user says to changes a file does not hold yet: save them, let them
// go, or keep them in the window (キャンセル, also Esc).
enum class ChangesAnswer { save, letgo, keep };
ChangesAnswer askaboutchanges(QWidget* parent, const QString& filename);

// The message for a file that could not be written: its name, and the
// system's reason on the next line.
QString notsaved(const QString& name, const SaveError& error);

// The message for what the user chose to keep for the next run (what) when
// the per-user configuration file could not be written.
QString notkept(const QString& what);

}  // namespace torvika
