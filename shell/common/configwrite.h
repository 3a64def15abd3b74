#pragma once

#include <QSettings>

namespace torvika {

// Whether the values set reached the per-user configuration file. QSettings
// writes them later and tells of a failure only when asked. A file it found
// damaged on reading it reports too, and still writes the values over it.
inline bool written(QSettings& settings) {
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

}  // namespace torvika
