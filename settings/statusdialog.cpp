#include "statusdialog.h"

#include "status.h"

namespace torvika {

void runstatusdialog(QWidget* parent, Settings current,
                     const std::function<Settings(Settings)>& take) {
    {
        status dialog(parent, current, take);
        dialog.exec();
    }
    // The window the dialog was opened from takes the keyboard again, so its
    // shortcuts work at once, also where no window manager hands it back.
    if (parent) parent->activateWindow();
}

}  // namespace torvika
