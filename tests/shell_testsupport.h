#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "mainwindow.h"

namespace torvika {

// The object names of the seven input fields, in the order of PlanInput.
extern const QStringList inputnames;

// What a message box showed before the test pressed its OK button.
struct Shown {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    qsizetype buttons;
};

// Answers every modal box a window opens, as a user would: a message box is
// read and confirmed; a save dialog is given the path set in savepath, or
// takes the name it proposes when that is empty, and replacing a file there
// is confirmed; 見積書の項目 is answered with OK, or by `quotefields` when the
// test sets it; a print preview is read and closed, and the print dialog
// closed unprinted. Without it a modal box
// would block the test.
class Modals {
public:
    Modals();
    QStringList messages() const;

    std::vector<Shown> shown;
    // A question of the program's own (whether to save changes) is read into
    // questions and answered with the button answer.
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Discard;
    QString savepath;
    int savedialogs = 0;
    QStringList dialogfolders;  // the folder each file dialog opened in
    int previewpages = -1;      // the pages the last print preview showed
    int quotefieldsdialogs = 0;
    int printdialogs = 0;  // closed unprinted
    // Fills in 見積書の項目 and closes it, as the test's user would.
    std::function<void(QDialog* dialog)> quotefields;
    // Looks through a print preview, as often as it is asked, until it
    // returns true; the preview is then read and closed.
    std::function<bool(QDialog* preview)> preview;

private:
    QTimer timer;
};

// Whether the window, with the frame the system draws round it, is no
// larger than the screen's room for windows.
bool fitsthescreen(const QWidget& window);

// A temporary folder made the current one for as long as it lives: the
// folder where the main window writes its report. The per-user
// configuration (torvika/torvika.conf in the desktop's configuration folder)
// is kept in its subfolder "config".
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    QString path() const { return dir.path(); }
    QString filepath(const QString& name) const { return dir.filePath(name); }

private:
    QString before;
    QTemporaryDir dir;
};

// The main window as a user has it: shown in a folder of its own, with every
// modal box it opens answered by `modals`. The test waits for the platform
// to make it active.
class ShownWindow {
public:
    explicit ShownWindow(Settings settings = {});

    QLineEdit* field(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    // Fills the seven inputs, without calculating.
    void type(const QStringList& inputs);
    // Fills the seven inputs and presses Ctrl+A in the price field.
    void calculate(const QStringList& inputs);

    const WorkingFolder folder;
    // Destroyed in reverse order: the answering stops before the window goes.
    const std::unique_ptr<MainWindow> window;
    Modals modals;
};

// Runs steps in the dialog お支払い条件 once it is open, then opens it with
// Ctrl+J from the price field: the dialog is modal, so the steps run inside
// its own event loop. Steps that leave it open fail the test, which closes it.
void interms(ShownWindow& app, std::function<void(QDialog*)> steps);

// The per-user configuration file in effect (see WorkingFolder).
QString configurationfile();
// Puts bytes in place of the per-user configuration, as a hand or another
// program may.
void writeconfiguration(const QByteArray& bytes);
// Makes the per-user configuration impossible to write, for root too: a file
// where its folder belongs. Returns the path of the configuration file, as
// the program names it.
QString blockconfiguration();

}  // namespace torvika
