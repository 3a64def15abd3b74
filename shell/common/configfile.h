#pragma once

#include <QSettings>
#include <QString>

namespace torvika {

// The per-user configuration file, where QSettings keeps the payment terms, the
// shop's fields of the quote and the recent quotes: in the desktop's
// configuration folder, or in the folder last set here.
QString configpath();
void setconfigfolder(const QString& folder);

// Whether the configuration may be read: QSettings opens it for reading
// without a limit of time, so a pipe or a device under its name would hold up
// the start. Only a file is read; anything else gives the defaults.
bool configreadable();

// Whether the configuration may be written: QSettings puts a new file in the
// old one's place, which would take a device or a pipe away from whatever uses
// it. Those are left as they are, and so is a file no one may write, protected
// on purpose (for root too); the values are then not kept.
bool configwritable();

// Whether the values set reached the file. QSettings writes them later and
// tells of a failure only when asked. A file it found damaged on reading it
// reports too, and still writes the values over it.
inline bool written(QSettings& settings) {
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

}  // namespace torvika
