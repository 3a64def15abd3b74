#pragma once

#include <QWidget>

namespace torvika {

// A window of its own beside the main one, showing the plan in another form.
// Esc closes it, as it closes a dialog.
class SideWindow : public QWidget {
    Q_OBJECT

public:
    explicit SideWindow(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace torvika
