/*
 * Helpers that drive a modal dialog from inside its own event loop. whiledialogopen schedules act
 * with a zero-delay single shot and starts a 10 ms poll for message boxes before calling open,
 * which blocks until the dialog closes. chooseaddonandhalfup changes both settings controls
 * through simulated input.
 */
#include "settings_dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace torvika {

opening whiledialogopen(const std::function<void()>& open,
                        const std::function<void(QDialog&)>& act) {
    opening result;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            result.messages << box->text();
            const QWidget* owner = box->parentWidget();
            // Records an empty name when the box has no parent or the parent is hidden.
            result.over << (owner && owner->isVisible() ? owner->objectName() : QString());
            box->button(QMessageBox::Ok)->click();
        }
    });
    boxes.start(10);
    // Runs once the modal loop started by open is spinning, by which time the dialog must be the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) QFAIL("no dialog is the active modal window");
        act(*dialog);
        // Recorded before any forced close, so it tells whether act itself closed the dialog.
        result.closedbyaction = !dialog->isVisible();
        if (dialog->isVisible()) dialog->reject();
    });
    open();
    return result;
}

void chooseaddonandhalfup(QDialog& dialog) {
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("計算方式_c"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("四捨五入")), Qt::LeftButton);
}

}  // namespace torvika
