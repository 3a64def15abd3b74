#pragma once

#include <QMainWindow>

#include "plansetup.h"
#include "planstate.h"
#include "resultsheet.h"
#include "savedquote.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace torvika {

class CompareWindow;
class InputArea;
class PlanWindow;
class QuoteFieldsDialog;
struct QuoteContent;
struct QuoteFields;

// The 9-point Japanese font the window is laid out for.
QFont japanesefont();

// The commands of the menu bar other than those opening the windows that show
// the plan in another form (a table in commands.cpp); the toolbar shows some
// of them again.
struct Commands {
    QAction* sinki = nullptr;        // 新規作成
    QAction* hiraku = nullptr;       // 見積を開く
    QAction* hozon = nullptr;        // 見積を保存
    QMenu* saikin = nullptr;         // 最近使った見積
    QAction* settei = nullptr;       // 設定
    QAction* insatsu = nullptr;      // 印刷
    QAction* pdf = nullptr;          // PDFに保存
    QAction* syuryou = nullptr;      // Torvikaの終了
    QAction* keisanjikou = nullptr;  // 計算実行
    QAction* keisanfile = nullptr;   // ファイル出力
    QAction* kekkacopy = nullptr;    // 結果をコピー
    QAction* jouken = nullptr;       // お支払い条件
    QAction* modosu = nullptr;       // 元に戻す: the inputs before an answer was adopted
    QAction* hikaku = nullptr;       // 比較表に追加
    QAction* about = nullptr;        // About
};

// The main window "main": seven inputs, the result sheet, the menu bar, the
// toolbar and the status bar with the mode indicators. It owns the plan
// state (the plan the sheet shows, the inputs as typed, the settings and the
// payment terms in effect) and tells the other windows when it changes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Settings settings = {}, QWidget* parent = nullptr);

    // Event procedures of the menu bar and the toolbar.
    void mnusinki_Click();
    void mnuhiraku_Click();
    void mnuhozon_Click();
    void mnusettei_Click();
    void mnuinsatsu_Click();
    void mnupdf_Click();
    void mnusyuryou_Click();
    void mnukeisanjikou_Click();
    void mnukeisanfile_Click();
    void mnukekkacopy_Click();
    void mnujouken_Click();
    void mnumodosu_Click();
    void mnuhikaku_Click();
    void mnuabout_Click();
    void Toolbar1_ButtonClick(int position);
    void Form_Activate();

    // fileout 1 also writes the report "calc.txt".
    void calc(int fileout);
    void newform();
    void about();
    // The quote for the customer, from the plan the sheet shows.
    void printquote();
    void savequote();
    // The plan the sheet shows as lines of caption, figure and unit between
    // TABs, for a mail or a spreadsheet.
    void copysheet();
    // The plan on the sheet as the next column of the 比較表, which opens on
    // first use.
    void addtocomparison();
    void refreshindicators();
    // The customer's file: what is typed and shown, with the settings, the
    // terms and the quote's fields, saved to path and opened again.
    void openquote(const QString& path);
    void savequotefile();

    // The one way this window tells the user something (see message.h).
    void showmessage(const QString& text);

    const PlanState& state() const { return planstate; }
    // Puts settings in effect, as the settings dialog's OK does: for the next
    // calculation and for the plan on the sheet. Answers the shop's own
    // settings with the user's changes, which torvk.inf keeps.
    Settings applysettings(Settings settings);
    // Puts payment terms in effect, as the dialog お支払い条件's OK does, and
    // keeps the user's changes for the next run.
    void applyterms(const PaymentTerms& terms);

signals:
    // Every change of the state, typing included: 予算から計算 answers from
    // the inputs as typed, and an answer taken must fit the budget it shows.
    void planchanged(const PlanState& state);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The window as it was before an answer was adopted, which 元に戻す puts
    // back: the inputs as typed, and the plan on the sheet (or none) with its
    // inputs and figures as shown, calculated or not since.
    struct BeforeAdoption {
        PlanSetup setup;
        std::optional<Plan> plan;
        InputTexts plantexts;
        ResultSheet::Look sheet;
    };

    void buildmenus();
    void buildstatusbar();
    void enterkeys();
    void setplan(std::optional<Plan> plan);
    // The plan on the sheet again, under the settings and terms now in
    // effect.
    void recompute();
    // A plan refused, by a calculation or a recomputation alike.
    void refuse(const Rejection& rejection);
    // For the windows that answer with an input: puts text into that input
    // field and calculates, as Calculate does. Until the inputs change
    // again, 元に戻す takes the answer back.
    void calculatewith(Input input, const QString& text);
    // The plan on the sheet with another count, whatever was typed since.
    void calculatecount(int count);
    void adopttexts(const InputTexts& texts);
    // Puts the window back as it was before the answer was adopted.
    void undoadoption();
    // Puts a plan of the 比較表 into the main window, its inputs, settings
    // and terms, and calculates; 元に戻す takes it back.
    void adoptsetup(const PlanSetup& setup);
    // 元に戻す for what an adoption changed: the window before it, and the
    // terms kept for the next run that it replaced.
    void offerundo(const BeforeAdoption& before, std::optional<PaymentTerms> keptbefore);
    BeforeAdoption currentwindow() const;
    PlanSetup currentsetup() const;
    PlanSetup plansetup() const;
    void putsetup(const PlanSetup& setup);
    // Settings and terms for this window only, shown on the status bar.
    void putineffect(Settings settings, const PaymentTerms& terms);
    void keepterms(const PaymentTerms& terms);
    // The kept terms for a contract made today.
    PaymentTerms newcontract() const;
    void forgetadoption();
    void pickfirstmonth(YearMonth month);
    bool needplan();
    // 見積書の項目 for the quote of the plan on the sheet; nothing without a
    // plan or after キャンセル.
    std::optional<QuoteFields> askquotefields();
    std::optional<QuoteFields> askfields();
    // The 比較表 on paper and as a PDF, with 見積書の項目.
    void printcomparison();
    void savecomparison();
    // Nothing after キャンセル.
    std::optional<QuoteContent> comparisonforpaper();
    CompareWindow* comparison();
    void showcomparison();
    // The 比較表's plans as an opened quote keeps them.
    void takecomparison(const std::vector<PlanSetup>& setups);
    PlanWindow* openwindow(PlanWindow* window, PlanWindow* (*make)(QWidget*));
    // 見積書の項目 as last accepted, or as remembered before the first quote.
    QuoteFields currentfields() const;
    std::vector<PlanSetup> comparedplans() const;
    SavedQuote quotetosave() const;
    // The figures now on the sheet against those saved: one message for all
    // that differ.
    void comparefigures(const SavedQuote& quote);
    void fillrecent();
    // Tells the user when the list of recent files could not be kept.
    void recentlistkept(bool kept);
    void openrecent(const QString& path);
    // The customer's file now in the window, or none: its name in the title
    // (「Torvika - {name}」, the program's own title without one) and what it
    // holds, against which a change is noticed.
    void showfile(const QString& path);
    // Whether the window holds what its customer's file does not: the quote
    // as the file would hold it (but for the time of saving) or, after a
    // refusal, what the user chose beside the inputs.
    bool quotechanged() const;
    // The bytes of the window's quote, or nothing when it cannot be saved
    // (the user is told why).
    std::optional<QByteArray> quotebytes();
    bool savequoteto(const QString& path);
    // Whether the quote in the window may give way to another or to an empty
    // window: a customer's file changed since it was opened or saved is
    // saved or let go, as the user says.
    bool quotemaygo();
    void settaborder();
    void fitwindow();

    PlanState planstate;
    // The settings of torvk.inf and the terms kept for the next run, as the
    // user chose them: a customer's file or a compared plan puts others in
    // effect for the window, and 新規作成 comes back to these.
    Settings ownsettings;
    PaymentTerms keptterms;
    // The terms as the per-user configuration last took them: a change it
    // could not take is written with the next one.
    PaymentTerms writtenterms;
    // The terms the customer's file opened put in effect, until 新規作成.
    std::optional<PaymentTerms> fileterms;
    QString quotepath;                     // the customer's file in the window, if any
    std::optional<SavedQuote> filedquote;  // its quote as last opened or saved
    InputTexts plantexts;  // the inputs as typed when the plan on the sheet was calculated
    std::optional<BeforeAdoption> beforeadoption;
    // The terms kept for the next run that an adoption replaced.
    std::optional<PaymentTerms> keptbeforeadoption;
    InputArea* inputs = nullptr;
    ResultSheet* sheet = nullptr;
    Commands commands;
    QToolBar* toolbar = nullptr;
    QLabel* ratepanel = nullptr;               // status-bar panel 1
    QLabel* roundpanel = nullptr;              // status-bar panel 2
    QuoteFieldsDialog* quotefields = nullptr;  // made on the first quote
    CompareWindow* comparewindow = nullptr;    // made on the first plan compared
};

}  // namespace torvika
