#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "mainwindow.h"
#include "settings.h"
#include "statusdialog.h"

namespace torvika {

using namespace Qt::StringLiterals;

// One action per command: the menu item, its shortcut and the toolbar button
// all show and run the same command.
QAction* MainWindow::command(const QString& name, const QString& caption,
                             void (MainWindow::*procedure)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, procedure);
    return action;
}

void MainWindow::buildmenus() {
    // The menu captions keep their leading and trailing spaces.
    auto* file = menuBar()->addMenu(u" ファイル (&F)"_s);
    file->setObjectName(u"mnufile"_s);
    file->addAction(command(u"mnusinki"_s, u"新規作成(&N)"_s, &MainWindow::mnusinki_Click));
    file->addAction(command(u"mnusettei"_s, u"設定(&S)"_s, &MainWindow::mnusettei_Click));
    file->addAction(
        command(u"mnusyuryou"_s, u"Torvikaの終了(&X)"_s, &MainWindow::mnusyuryou_Click));

    auto* keisan = menuBar()->addMenu(u" 計算(&C)  "_s);
    keisan->setObjectName(u"mnukeisan"_s);
    auto* calculate =
        command(u"mnukeisanjikou"_s, u"計算実行(&C)"_s, &MainWindow::mnukeisanjikou_Click);
    calculate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    keisan->addAction(calculate);
    auto* fileout =
        command(u"mnukeisanfile"_s, u"ファイル出力(&F)"_s, &MainWindow::mnukeisanfile_Click);
    fileout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    keisan->addAction(fileout);

    auto* help = menuBar()->addMenu(u"About(&A)"_s);
    help->setObjectName(u"mnuhelp"_s);
    help->addAction(command(u"mnuabout"_s, u"About(&A)"_s, &MainWindow::mnuabout_Click));
}

void MainWindow::mnusinki_Click() { newform(); }

void MainWindow::mnusettei_Click() {
    runstatusdialog(this, [this](const QString& text) { showmessage(text); });
    // The dialog may have changed the settings; show them as soon as it closes.
    refreshindicators();
}

// Ends the program at once: nothing to confirm, nothing to save.
void MainWindow::mnusyuryou_Click() { QApplication::quit(); }

void MainWindow::mnukeisanjikou_Click() { calc(0); }

void MainWindow::mnukeisanfile_Click() { calc(1); }

void MainWindow::mnuabout_Click() { about(); }

}  // namespace torvika
