#pragma once

#include <QSettings>
#include <QString>

namespace torvika {

// A whole number kept in the per-user configuration, or kept where the value
// is missing or out of low…high: a hand-edited file may hold anything under a
// key (text, a list, a value of another type).
inline int storedint(const QSettings& settings, const QString& key, int low, int high, int kept) {
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok && value >= low && value <= high ? value : kept;
}

}  // namespace torvika
