#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace torvika {

// Asks where to save, suggesting a name; only then makes the bytes, which a
// PDF takes a while for, and replaces the chosen file with them (replacefile).
// A failure is shown with the file's name and the system's text. Bytes that
// the user stopped making (none) leave the file as it was. The parent has the
// keyboard again afterwards. Returns the path written, or nothing when
// nothing was.
QString savebytes(QWidget* parent, const QString& title, const QString& suggested,
                  const QString& filter,
                  const std::function<std::optional<std::string>()>& makebytes);

// Replaces the file at path with bytes, the safe way; a failure is shown over
// parent with the file's name and the system's text. Returns whether written.
bool writebytes(QWidget* parent, const QString& path, const std::string& bytes);

}  // namespace torvika
