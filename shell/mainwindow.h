#pragma once

#include <QMainWindow>
#include <optional>

#include "modes.h"
#include "plan.h"
#include "schedule.h"

class QAction;
class QLabel;
class QToolBar;

namespace torvika {

class BudgetWindow;
class InputArea;
class QuickWindow;
class ResultSheet;
class ScheduleWindow;

// The 9-point Japanese font the window is laid out for.
QFont japanesefont();

// The commands of the menu bar; the toolbar shows some of them again.
struct Commands {
    QAction* sinki = nullptr;        // 新規作成
    QAction* settei = nullptr;       // 設定
    QAction* insatsu = nullptr;      // 印刷
    QAction* pdf = nullptr;          // PDFに保存
    QAction* syuryou = nullptr;      // Torvikaの終了
    QAction* keisanjikou = nullptr;  // 計算実行
    QAction* keisanfile = nullptr;   // ファイル出力
    QAction* kekkacopy = nullptr;    // 結果をコピー
    QAction* yoteihyou = nullptr;    // お支払い予定表
    QAction* hayamihyou = nullptr;   // 回数別早見表
    QAction* yosan = nullptr;        // 予算から計算
    QAction* about = nullptr;        // About
};

// The main window "main": seven inputs, the result sheet, the menu bar, the
// toolbar and the status bar with the mode indicators. It owns the settings
// in effect and the plan the sheet shows, and tells other windows when that
// plan changes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Settings settings = {}, QWidget* parent = nullptr);

    // Event procedures of the menu bar and the toolbar.
    void mnusinki_Click();
    void mnusettei_Click();
    void mnuinsatsu_Click();
    void mnupdf_Click();
    void mnusyuryou_Click();
    void mnukeisanjikou_Click();
    void mnukeisanfile_Click();
    void mnukekkacopy_Click();
    void mnuabout_Click();
    void mnuyoteihyou_Click();
    void mnuhayamihyou_Click();
    void mnuyosan_Click();
    void Toolbar1_ButtonClick(int position);
    void Form_Activate();

    // fileout 1 also writes the report "calc.txt".
    void calc(int fileout);
    void newform();
    void about();
    // The quote for the customer, from the plan the sheet shows.
    void printquote();
    void savequote();
    // The sheet as lines of caption, TAB and figure, for a mail or a
    // spreadsheet.
    void copysheet();
    void refreshindicators();

    // The one way this window tells the user something (see message.h).
    void showmessage(const QString& text);

    const Settings& settings() const { return current; }
    // Puts settings in effect, as the settings dialog's OK does: for the next
    // calculation and for the plan on the sheet.
    void applysettings(Settings settings);

    // The plan the sheet shows; empty before the first calculation, after New
    // and after a rejection.
    const std::optional<Plan>& plan() const { return shown; }

    // The month of the first payment in the schedule: as picked in the
    // schedule window, else the month after today.
    YearMonth firstpaymentmonth() const;

    // For the windows that answer with an input: puts text into one input
    // field (in the order of PlanInput) and calculates, as Calculate does.
    void calculatewith(std::size_t field, const QString& text);
    // The inputs as typed now, calculated or not.
    PlanInput typedinput() const;

signals:
    void planchanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildmenus();
    void buildstatusbar();
    void enterkeys();
    void setplan(std::optional<Plan> plan);
    bool needplan();
    void settaborder();
    void fitwindow();

    Settings current;
    std::optional<Plan> shown;
    std::optional<PlanInput> sheetinput;  // what produced the figures on the sheet
    InputArea* inputs = nullptr;
    ResultSheet* sheet = nullptr;
    Commands commands;
    ScheduleWindow* schedule = nullptr;  // made when first asked for, as the two below
    QuickWindow* quick = nullptr;
    BudgetWindow* budget = nullptr;
    QToolBar* toolbar = nullptr;
    QLabel* ratepanel = nullptr;   // status-bar panel 1
    QLabel* roundpanel = nullptr;  // status-bar panel 2
};

}  // namespace torvika
