#pragma once

#include <QWidget>

#include "planstate.h"

namespace torvika {

// A window of its own beside the main one, showing the plan in another form.
// It follows the plan state through follow(), and answers the main window
// only through its signals. Esc closes it, as it closes a dialog.
class PlanWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlanWindow(QWidget* parent);

    // Shows the state: given when the window is asked for and at every
    // change.
    virtual void follow(const PlanState& state) = 0;

signals:
    // The user chose a text for one input of the main window, to calculate
    // with.
    void inputpicked(Input input, const QString& text);
    // The user chose a count for the plan on the sheet, to calculate that
    // plan with it.
    void countpicked(int count);
    // The user chose the month of the first payment.
    void firstmonthpicked(YearMonth month);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// The size a window beside the main one opens with: the size it would
// have, or less, so that with the frame the system draws round the main
// window it fits the screen; a small screen (800 × 600, say) still shows
// its buttons, and its table scrolls.
QSize openingsize(const QWidget& window, QSize wanted);

// A window beside the main one, closed while it had the keyboard, gives it
// back to the main window (its parent): no window manager may be there to
// hand it on, and the user's next key is meant for the sheet.
void handbackkeyboard(QWidget& closing, const QHideEvent& event);

}  // namespace torvika
