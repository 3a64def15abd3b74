#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "mainwindow.h"
#include "settings.h"
#include "statusdialog.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// One action per command: the menu item, its shortcut and the toolbar button
// all show and run the same command.
QAction* command(MainWindow* window, const QString& name, const QString& caption,
                 void (MainWindow::*procedure)()) {
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setIconVisibleInMenu(false);
    QObject::connect(action, &QAction::triggered, window, procedure);
    return action;
}

}  // namespace

void MainWindow::buildmenus() {
    // The menu captions keep their leading and trailing spaces.
    auto* file = menuBar()->addMenu(u" ファイル (&F)"_s);
    file->setObjectName(u"mnufile"_s);
    commands.sinki = command(this, u"mnusinki"_s, u"新規作成(&N)"_s, &MainWindow::mnusinki_Click);
    commands.settei = command(this, u"mnusettei"_s, u"設定(&S)"_s, &MainWindow::mnusettei_Click);
    commands.syuryou =
        command(this, u"mnusyuryou"_s, u"Torvikaの終了(&X)"_s, &MainWindow::mnusyuryou_Click);
    file->addActions({commands.sinki, commands.settei, commands.syuryou});

    auto* keisan = menuBar()->addMenu(u" 計算(&C)  "_s);
    keisan->setObjectName(u"mnukeisan"_s);
    commands.keisanjikou =
        command(this, u"mnukeisanjikou"_s, u"計算実行(&C)"_s, &MainWindow::mnukeisanjikou_Click);
    commands.keisanjikou->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    commands.keisanfile =
        command(this, u"mnukeisanfile"_s, u"ファイル出力(&F)"_s, &MainWindow::mnukeisanfile_Click);
    commands.keisanfile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    keisan->addActions({commands.keisanjikou, commands.keisanfile});

    auto* help = menuBar()->addMenu(u"About(&A)"_s);
    help->setObjectName(u"mnuhelp"_s);
    commands.about = command(this, u"mnuabout"_s, u"About(&A)"_s, &MainWindow::mnuabout_Click);
    help->addAction(commands.about);
}

void MainWindow::mnusinki_Click() { newform(); }

// The choices are in effect from OK on, whether or not the file can be
// written; each step of saving that fails is reported.
void MainWindow::mnusettei_Click() {
    if (const auto chosen = runstatusdialog(this, current)) {
        applysettings(*chosen);
        for (const std::string& error : savesettings(*chosen))
            showmessage(QString::fromLocal8Bit(error));
    }
    // Show the settings as soon as the dialog closes.
    refreshindicators();
}

// Ends the program at once: nothing to confirm, nothing to save.
void MainWindow::mnusyuryou_Click() { QApplication::quit(); }

void MainWindow::mnukeisanjikou_Click() { calc(0); }

void MainWindow::mnukeisanfile_Click() { calc(1); }

void MainWindow::mnuabout_Click() { about(); }

}  // namespace torvika
