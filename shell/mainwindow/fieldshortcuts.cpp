/*
 * Filters a field's ShortcutOverride events so that keys bound to enabled commands reach the
 * window's shortcuts instead of the field.
 */
#include "fieldshortcuts.h"

#include <QAction>
#include <QKeyEvent>

namespace torvika {

FieldShortcuts::FieldShortcuts(QList<QAction*> commands, QObject* parent)
    : QObject(parent), commands(std::move(commands)) {}

bool FieldShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* command : commands) {
            // A key whose command is disabled stays with the field, which handles it as usual.
            if (command->isEnabled() && command->shortcut() == key) {
                event->ignore();  // left to the window's shortcut
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace torvika
