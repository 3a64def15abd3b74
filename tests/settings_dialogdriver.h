#pragma once

#include <QStringList>
#include <functional>

class QDialog;

namespace torvika {

// What happened while a modal dialog was open.
struct opening {
    bool closedbyaction = false;  // act itself closed the dialog
    QStringList messages;         // texts of the message boxes shown, in order
};

// Calls open, which shows a modal dialog and returns once it has closed, and
// lets act work on the dialog meanwhile. Every message box shown is read and
// accepted. A dialog act leaves open is closed afterwards, so a failing check
// never hangs the test.
opening whiledialogopen(const std::function<void()>& open,
                        const std::function<void(QDialog&)>& act);

// Changes both controls of the settings dialog the way a user does: the arrow
// key in the list, and a click on the caption of 四捨五入.
void chooseaddonandhalfup(QDialog& dialog);

}  // namespace torvika
