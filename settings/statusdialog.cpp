#include "statusdialog.h"

#include "status.h"

namespace torvika {

std::optional<Settings> runstatusdialog(QWidget* parent, Settings current) {
    std::optional<Settings> chosen;
    {
        status dialog(parent, current);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.chosen();
    }
    // The window the dialog was opened from takes the keyboard again, so its
    // shortcuts work at once, also where no window manager hands it back.
    if (parent) parent->activateWindow();
    return chosen;
}

}  // namespace torvika
