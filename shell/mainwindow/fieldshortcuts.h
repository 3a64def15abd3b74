#pragma once

#include <QList>
#include <QObject>

class QAction;

namespace torvika {

// A line edit claims Ctrl+A (select all), Ctrl+Z (undo) and Ctrl+K (delete
// to the end of the line) before the window's shortcuts see them, so
// Calculate, 元に戻す and 比較表に追加 would never run from a field.
// Installed on a field, this declines the claim for the keys of the window's
// commands while they can run; a command that cannot leaves the key to the
// field, so Ctrl+Z is the field's own undo unless there is an adopted answer
// to take back.
class FieldShortcuts : public QObject {
public:
    FieldShortcuts(QList<QAction*> commands, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> commands;
};

}  // namespace torvika
