/*
 * Test helpers that put the main window on screen inside a temporary current folder with its own
 * configuration, and answer each modal box it opens so that tests never block. A 5 ms timer in
 * Modals checks the active modal widget and answers it, recording what it saw in public fields
 * that tests read afterwards. WorkingFolder must exist before the window is built, and
 * ShownWindow's member order ensures this. interms and the configuration helpers let tests drive
 * the payment-terms dialog and read, overwrite or block the configuration file.
 */
#include "shell_testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "configfile.h"

namespace torvika {

using namespace Qt::StringLiterals;

// Index i here matches PlanInput field i, so type() and tests pass input values in this same
// order.
const QStringList inputnames = {u"商品代金_t"_s,      u"頭金_t"_s,       u"ボーナス加算額_t"_s,
                                u"利率_t"_s,          u"支払い回数_t"_s, u"月手取り_t"_s,
                                u"ボーナス手取り_t"_s};

Modals::Modals() {
    // Each tick answers at most one box; a box opened while another is being answered is caught on
    // a later tick. This works because a modal exec() runs its own event loop, which keeps the
    // timer firing.
    QObject::connect(&timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The save dialog's own question whether to replace a file.
            if (auto* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            // A box with no Yes and no Ok button is treated as the program's own question.
            if (!box->button(QMessageBox::Ok)) {
                questions << box->text();
                box->button(answer)->click();
                return;
            }
            // Only boxes with an Ok button are recorded in shown, so messages() never includes
            // questions.
            shown.push_back({box->text(), box->windowTitle(), box->icon(), box->buttons().size()});
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++savedialogs;
            dialogfolders << dialog->directory().absolutePath();
            // With savepath empty, the dialog keeps the name it proposed.
            if (!savepath.isEmpty()) dialog->selectFile(savepath);
            // Later, as the Save button does: accepting may ask whether to
            // replace the file, a box this timer must be free to answer.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (modal && modal->objectName() == u"見積書の項目"_s) {
            // Typed into once it has the keyboard, as a user would.
            if (!modal->isActiveWindow()) return;
            ++quotefieldsdialogs;
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (quotefields)
                quotefields(dialog);
            else
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        } else if (modal && modal->inherits("QPrintPreviewDialog")) {
            // When preview returns false, the dialog is left open and offered to it again on the
            // next tick.
            if (preview && !preview(qobject_cast<QDialog*>(modal))) return;
            // The preview's toolbar shows "/ N" after the page number.
            for (const QLabel* label : modal->findChildren<QLabel*>())
                if (label->text().startsWith(u"/ "_s)) previewpages = label->text().mid(2).toInt();
            // rejecting closes the preview without printing, and previewpages keeps the last count
            // it read.
            qobject_cast<QDialog*>(modal)->reject();
        } else if (modal && modal->inherits("QPrintDialog")) {
            ++printdialogs;
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    // The timer runs for as long as the Modals object lives.
    timer.start(5);
}

bool fitsthescreen(const QWidget& window) {
    const QSize room = window.screen()->availableGeometry().size();
    const QSize size = window.frameGeometry().size();
    return size.width() <= room.width() && size.height() <= room.height();
}

QStringList Modals::messages() const {
    QStringList texts;
    for (const Shown& box : shown) texts << box.text;
    return texts;
}

// The per-user configuration too lives in the folder, so that no test reads
// what another, or the user, left there.
WorkingFolder::WorkingFolder() : before(QDir::currentPath()) {
    // Setting the organisation and application names decides which file a default-constructed
    // QSettings uses, so configurationfile() depends on this constructor having run.
    QDir::setCurrent(dir.path());
    QCoreApplication::setOrganizationName(u"torvika"_s);
    QCoreApplication::setApplicationName(u"torvika"_s);
    setconfigfolder(dir.filePath(u"config"_s));
}

// dir is destroyed after this body runs, so the old folder is made current again before the
// temporary one is removed.
WorkingFolder::~WorkingFolder() { QDir::setCurrent(before); }

// folder is declared before window, so the window is built with the temporary folder already
// current.
ShownWindow::ShownWindow(Settings settings) : window(std::make_unique<MainWindow>(settings)) {
    window->show();
    window->activateWindow();
}

void ShownWindow::type(const QStringList& inputs) {
    // inputs needs at least as many entries as inputnames.
    for (qsizetype i = 0; i < inputnames.size(); ++i) field(inputnames[i])->setText(inputs[i]);
}

void ShownWindow::calculate(const QStringList& inputs) {
    type(inputs);
    QTest::keyClick(field(inputnames[0]), Qt::Key_A, Qt::ControlModifier);
}

void interms(ShownWindow& app, std::function<void(QDialog*)> steps) {
    // A zero-delay single shot fires inside the dialog's own event loop, which the Ctrl+J below
    // starts and which holds keyClick until the dialog closes.
    QTimer::singleShot(0, [steps] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // The keys go where the keyboard is, once the dialog has it.
        (void)QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
        steps(dialog);
        if (dialog->isVisible()) {
            QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
    // The check below passes only when the steps have left no modal widget open.
    QTest::keyClick(app.field(inputnames[0]), Qt::Key_J, Qt::ControlModifier);
    QVERIFY(!QApplication::activeModalWidget());
}

QString configurationfile() { return QSettings().fileName(); }

void writeconfiguration(const QByteArray& bytes) {
    const QString path = configurationfile();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString blockconfiguration() {
    const QString folder = QFileInfo(configurationfile()).path();
    // The folder's parent is created but not the folder itself, so the file below can take the
    // folder's name.
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    // If the folder already exists as a directory, the open fails and the test run stops.
    if (!blocker.open(QIODevice::WriteOnly)) qFatal("cannot block the configuration folder");
    return QDir::toNativeSeparators(configurationfile());
}

}  // namespace torvika
