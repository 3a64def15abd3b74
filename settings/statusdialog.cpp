#include "statusdialog.h"

namespace torvika {

void runstatusdialog(QWidget*, const std::function<void(const QString&)>&) {}

}  // namespace torvika
