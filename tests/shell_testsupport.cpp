#include "shell_testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

namespace torvika {

Modals::Modals() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The save dialog's own question whether to replace a file.
            if (auto* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            shown.push_back({box->text(), box->windowTitle(), box->icon(), box->buttons().size()});
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++savedialogs;
            if (savepath.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(savepath);
            // Later, as the Save button does: accepting may ask whether to
            // replace the file, a box this timer must be free to answer.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    timer.start(5);
}

}  // namespace torvika
