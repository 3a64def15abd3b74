#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

namespace torvika {

// A line edit claims Ctrl+A for "select all" before the window's shortcuts
// see it, so Calculate would never run from a field. Installed on a field,
// this declines the claim for the window's own command keys.
class FieldShortcuts : public QObject {
public:
    FieldShortcuts(QList<QKeySequence> keys, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> keys;
};

}  // namespace torvika
