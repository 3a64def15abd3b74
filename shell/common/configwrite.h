#pragma once

#include <QSettings>

namespace torvika {

// Whether the values set reached the per-user configuration file. QSettings
// writes them later and tells of a failure only when asked; a file it merely
// found odd to read is still written.
inline bool written(QSettings& settings) {
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

}  // namespace torvika
