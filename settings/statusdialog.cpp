#include "statusdialog.h"

#include "status.h"

namespace torvika {

void runstatusdialog(QWidget* parent, const std::function<void(const QString&)>& showmessage) {
    status dialog(parent, showmessage);
    dialog.exec();
}

}  // namespace torvika
