#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "budgetwindow.h"
#include "mainwindow.h"
#include "quickwindow.h"
#include "render.h"
#include "schedulewindow.h"
#include "statusdialog.h"
#include "termsdialog.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// A window of its own, shown again where the user left it, in front and with
// the keyboard.
void raisewindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// One action per command: the menu item, its shortcut and the toolbar button
// all show and run the same command.
template <class Procedure>
QAction* command(MainWindow* window, const QString& name, const QString& caption,
                 Procedure procedure, const QKeySequence& shortcut = {}) {
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setIconVisibleInMenu(false);
    QObject::connect(action, &QAction::triggered, window, procedure);
    return action;
}

// A command of the 計算 menu that opens a window showing the plan in another
// form.
struct WindowCommand {
    QString name;
    QString caption;
    QKeyCombination shortcut;
    bool needsplan;  // nothing to show before a calculation
    PlanWindow* (*make)(QWidget* parent);
};

template <class Window>
PlanWindow* make(QWidget* parent) {
    return new Window(parent);
}

constexpr QKeyCombination noshortcut = QKeyCombination::fromCombined(0);

// In menu order. The 早見表 and the budget window answer with a count or a
// price, which the sheet then calculates and they follow. The budget window
// starts from the inputs as typed, so it needs no plan yet.
const WindowCommand windowcommands[] = {
    {u"mnuyoteihyou"_s, u"お支払い予定表(&P)..."_s, Qt::CTRL | Qt::Key_T, true,
     &make<ScheduleWindow>},
    {u"mnuhayamihyou"_s, u"回数別早見表(&H)..."_s, noshortcut, true, &make<QuickWindow>},
    {u"mnuyosan"_s, u"予算から計算(&B)..."_s, noshortcut, false, &make<BudgetWindow>},
};

}  // namespace

void MainWindow::buildmenus() {
    // The menu captions keep their leading and trailing spaces.
    auto* file = menuBar()->addMenu(u" ファイル (&F)"_s);
    file->setObjectName(u"mnufile"_s);
    commands.sinki = command(this, u"mnusinki"_s, u"新規作成(&N)"_s, &MainWindow::mnusinki_Click);
    commands.settei = command(this, u"mnusettei"_s, u"設定(&S)"_s, &MainWindow::mnusettei_Click);
    commands.insatsu = command(this, u"mnuinsatsu"_s, u"印刷(&P)..."_s,
                               &MainWindow::mnuinsatsu_Click, QKeySequence(Qt::CTRL | Qt::Key_P));
    commands.pdf = command(this, u"mnupdf"_s, u"PDFに保存(&D)..."_s, &MainWindow::mnupdf_Click);
    commands.syuryou =
        command(this, u"mnusyuryou"_s, u"Torvikaの終了(&X)"_s, &MainWindow::mnusyuryou_Click);
    commands.hiraku = command(this, u"mnuhiraku"_s, u"見積を開く(&O)..."_s,
                              &MainWindow::mnuhiraku_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    commands.hozon =
        command(this, u"mnuhozon"_s, u"見積を保存(&V)..."_s, &MainWindow::mnuhozon_Click,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addActions({commands.sinki, commands.hiraku, commands.hozon});
    // Filled each time it opens, so that start-up reads no list of files.
    commands.saikin = file->addMenu(u"最近使った見積(&R)"_s);
    commands.saikin->setObjectName(u"mnusaikin"_s);
    // Two quotes of one name in different folders are told apart by the
    // folder, which the entry's tip shows: the status bar has no room for it.
    commands.saikin->setToolTipsVisible(true);
    connect(commands.saikin, &QMenu::aboutToShow, this, &MainWindow::fillrecent);
    file->addSeparator();
    file->addAction(commands.settei);
    file->addSeparator();
    file->addActions({commands.insatsu, commands.pdf, commands.syuryou});

    auto* keisan = menuBar()->addMenu(u" 計算(&C)  "_s);
    keisan->setObjectName(u"mnukeisan"_s);
    commands.keisanjikou =
        command(this, u"mnukeisanjikou"_s, u"計算実行(&C)"_s, &MainWindow::mnukeisanjikou_Click,
                QKeySequence(Qt::CTRL | Qt::Key_A));
    commands.keisanfile =
        command(this, u"mnukeisanfile"_s, u"ファイル出力(&F)"_s, &MainWindow::mnukeisanfile_Click,
                QKeySequence(Qt::CTRL | Qt::Key_S));
    commands.kekkacopy =
        command(this, u"mnukekkacopy"_s, u"結果をコピー(&Y)"_s, &MainWindow::mnukekkacopy_Click,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    commands.jouken = command(this, u"mnujouken"_s, u"お支払い条件(&J)..."_s,
                              &MainWindow::mnujouken_Click, QKeySequence(Qt::CTRL | Qt::Key_J));
    keisan->addActions({commands.keisanjikou, commands.keisanfile, commands.kekkacopy});
    keisan->addSeparator();
    commands.modosu = command(this, u"mnumodosu"_s, u"元に戻す(&U)"_s, &MainWindow::mnumodosu_Click,
                              QKeySequence(Qt::CTRL | Qt::Key_Z));
    commands.modosu->setEnabled(false);  // until an answer is adopted
    keisan->addAction(commands.modosu);
    keisan->addSeparator();
    for (const WindowCommand& w : windowcommands) {
        // The window, once made, is kept by its command.
        auto open = [this, w, window = static_cast<PlanWindow*>(nullptr)]() mutable {
            if (!w.needsplan || needplan()) window = openwindow(window, w.make);
        };
        keisan->addAction(command(this, w.name, w.caption, open, QKeySequence(w.shortcut)));
    }
    commands.hikaku = command(this, u"mnuhikaku"_s, u"比較表に追加(&K)"_s,
                              &MainWindow::mnuhikaku_Click, QKeySequence(Qt::CTRL | Qt::Key_K));
    keisan->addAction(commands.hikaku);
    // The terms decide every figure of the sheet and the windows above.
    keisan->addSeparator();
    keisan->addAction(commands.jouken);

    auto* help = menuBar()->addMenu(u"About(&A)"_s);
    help->setObjectName(u"mnuhelp"_s);
    commands.about = command(this, u"mnuabout"_s, u"About(&A)"_s, &MainWindow::mnuabout_Click);
    help->addAction(commands.about);
}

void MainWindow::mnusinki_Click() {
    if (quotemaygo()) newform();
}

void MainWindow::mnusettei_Click() {
    runstatusdialog(this, planstate.settings,
                    [this](Settings chosen) { return applysettings(chosen); });
    // Show the settings as soon as the dialog closes.
    refreshindicators();
}

void MainWindow::mnuinsatsu_Click() { printquote(); }

void MainWindow::mnupdf_Click() { savequote(); }

// Ends the program at once: nothing to confirm, nothing to save.
void MainWindow::mnusyuryou_Click() { QApplication::quit(); }

void MainWindow::mnukeisanjikou_Click() { calc(0); }

void MainWindow::mnukeisanfile_Click() { calc(1); }

void MainWindow::mnukekkacopy_Click() { copysheet(); }

void MainWindow::mnumodosu_Click() { undoadoption(); }

void MainWindow::mnuabout_Click() { about(); }

void MainWindow::mnujouken_Click() {
    if (const auto chosen = runtermsdialog(this, planstate.terms)) applyterms(*chosen);
}

// The commands that act on the plan (copy, print, PDF, the windows that
// show it in another form) have nothing to act on before a calculation,
// after New and after a rejection, while the sheet's figures are dimmed;
// they say so.
bool MainWindow::needplan() {
    if (!planstate.plan) showmessage(u"先に計算を実行してください"_s);
    return planstate.plan.has_value();
}

// Opens a window that shows the plan in another form, or brings it to the
// front. It is made when first asked for, so start-up does not pay for it,
// and from then on follows every change of the state. It is given the state
// again each time it is asked for, with the inputs as typed by then.
PlanWindow* MainWindow::openwindow(PlanWindow* window, PlanWindow* (*make)(QWidget*)) {
    if (!window) {
        window = make(this);
        connect(this, &MainWindow::planchanged, window, &PlanWindow::follow);
        connect(window, &PlanWindow::inputpicked, this, &MainWindow::calculatewith);
        connect(window, &PlanWindow::countpicked, this, &MainWindow::calculatecount);
        connect(window, &PlanWindow::firstmonthpicked, this, &MainWindow::pickfirstmonth);
    }
    window->follow(planstate);
    raisewindow(window);
    return window;
}

}  // namespace torvika
