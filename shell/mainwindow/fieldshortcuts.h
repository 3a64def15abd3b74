#pragma once

#include <QList>
#include <QObject>

class QAction;

namespace torvika {

// A line edit claims Ctrl+A (select all) and Ctrl+Z (undo) before the
// window's shortcuts see them, so Calculate would never run from a field;
// Ctrl+K (比較表に追加), which X11 desktops bind to deleting to the end of
// the line, is kept for the window the same way.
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
