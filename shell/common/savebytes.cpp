/*
 * Saving runs in a fixed order: the save dialog picks a path, only then are the bytes made, then
 * replacefile writes them, and a failure becomes a message over the parent. savebytes then gives
 * the parent the keyboard back, whatever happened.
 */
#include "savebytes.h"

#include <QFile>
#include <QFileInfo>

#include "filedialog.h"
#include "message.h"
#include "replacefile.h"

namespace torvika {
namespace {

QString chooseandwrite(QWidget* parent, const QString& title, const QString& suggested,
                       const QString& filter,
                       const std::function<std::optional<std::string>()>& makebytes) {
    const QString path = choosefile(parent, QFileDialog::AcceptSave, title, suggested, filter);
    if (path.isEmpty()) return {};
    const std::optional<std::string> bytes = makebytes();
    // When makebytes gives nothing, as when the user stops a PDF, the chosen file stays as it was
    // and the result is empty, as on a cancel.
    if (!bytes || !writebytes(parent, path, *bytes)) return {};
    return path;
}

}  // namespace

bool writebytes(QWidget* parent, const QString& path, const std::string& bytes) {
    // The path goes to replacefile in the file system's local encoding; any error it returns
    // carries the system's text for the message.
    if (const auto error = replacefile(QFile::encodeName(path).toStdString(), bytes)) {
        showmessage(parent, notsaved(QFileInfo(path).fileName(), *error));
        return false;
    }
    return true;
}

QString savebytes(QWidget* parent, const QString& title, const QString& suggested,
                  const QString& filter,
                  const std::function<std::optional<std::string>()>& makebytes) {
    const QString path = chooseandwrite(parent, title, suggested, filter, makebytes);
    // The keyboard comes back to the window saved from, also where no window
    // manager hands it back.
    parent->activateWindow();
    return path;
}

}  // namespace torvika
