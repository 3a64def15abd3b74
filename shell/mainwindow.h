#pragma once

#include <QMainWindow>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;

namespace torvika {

// The 9-point Japanese font the window is laid out for.
QFont japanesefont();

// The main window "main": seven inputs, the result sheet, the menu bar, the
// toolbar and the status bar with the mode indicators.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Event procedures of the menu bar and the toolbar.
    void mnusinki_Click();
    void mnusettei_Click();
    void mnusyuryou_Click();
    void mnukeisanjikou_Click();
    void mnukeisanfile_Click();
    void mnuabout_Click();
    void Toolbar1_ButtonClick(int position);
    void Form_Activate();

    // fileout 1 also writes the report "calc.txt".
    void calc(int fileout);
    void newform();
    void about();
    void refreshindicators();

    // The one way this window tells the user something.
    void showmessage(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildinputs(QWidget* area);
    void buildsheet(QWidget* area);
    void buildmenus();
    void buildtoolbar();
    void buildstatusbar();
    QAction* command(const QString& name, const QString& caption, void (MainWindow::*procedure)());
    QLineEdit* resultfield(const QString& name) const;
    void settaborder();
    void fitwindow();

    std::vector<QLineEdit*> inputs;   // in the order of PlanInput
    std::vector<QLineEdit*> results;  // the 17 fields of the sheet
    QLabel* ratemethod = nullptr;     // 利率計算方式
    QLabel* ratepanel = nullptr;      // status-bar panel 1
    QLabel* roundpanel = nullptr;     // status-bar panel 2
    QToolBar* toolbar = nullptr;
};

}  // namespace torvika
