#include "fieldshortcuts.h"

#include <QKeyEvent>

namespace torvika {

FieldShortcuts::FieldShortcuts(QList<QKeySequence> keys, QObject* parent)
    : QObject(parent), keys(std::move(keys)) {}

bool FieldShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (keys.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();  // left to the window's shortcut
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace torvika
