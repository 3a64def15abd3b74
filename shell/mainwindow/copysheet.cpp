#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "mainwindow.h"
#include "resultsheet.h"

namespace torvika {

// What the sheet shows, field by field in Tab order, before a calculation
// too: a blank field copies as an empty value, never as a zero.
void MainWindow::copysheet() {
    QString text;
    for (const QLineEdit* field : sheet->taborder())
        text += field->accessibleName() + u'\t' + field->text() + u'\n';
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace torvika
