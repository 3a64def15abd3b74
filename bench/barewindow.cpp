// The reference of the start-up benchmark: a bare Qt 6 program with the main
// window's widget tree and none of its logic. The same menus and shortcuts,
// toolbar buttons with the same compiled-in pictures, captions, input boxes,
// result frame and status-bar panels with their texts, in the same font and
// the same places, written as plainly as Qt allows; nothing is read, computed
// or connected, and there is no window icon.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Places are in twips, 15 to a pixel, as the main window's.
int px(int twips) { return (twips + 7) / 15; }

// One fixed caption: its text and its top-left corner in twips, relative to the widget it is
// placed on.
struct Caption {
    QString text;
    int x, y;
};

// One input box, in twips relative to its parent; its height is not stored, since boxes() gives
// every box 270 twips (18 px).
struct Box {
    int x, y, width;
};

// The input area: captions and units, then the boxes (y under the toolbar).
const Caption inputcaptions[] = {
    {u"商品代金"_s, 600, 300},
    {u"円"_s, 3240, 300},
    {u"頭金"_s, 600, 780},
    {u"円"_s, 3240, 780},
    {u"ボーナス加算額"_s, 600, 1260},
    {u"円"_s, 3240, 1260},
    {u"利率"_s, 600, 1740},
    {u"％"_s, 2880, 1740},
    {u"支払い回数"_s, 600, 2220},
    {u"回"_s, 2880, 2220},
    {u"月手取り"_s, 4560, 300},
    {u"円"_s, 7080, 300},
    {u"ボーナス手取り"_s, 4560, 780},
    {u"円"_s, 7080, 780},
    {u"(実質年率)"_s, 1080, 1740},
};
// The seven editable boxes, each on the same y as a caption at x 600 or 4560 in inputcaptions.
const Box inputboxes[] = {{2040, 300, 1110}, {2040, 780, 1095}, {2040, 1260, 1095},
                          {2040, 1740, 675}, {2040, 2220, 675}, {5880, 300, 1095},
                          {5880, 780, 1095}};

// The result frame.
const Caption sheetcaptions[] = {
    {u"①商品代金"_s, 240, 480},
    {u"円"_s, 4200, 480},
    {u"②頭金"_s, 240, 840},
    {u"円"_s, 4200, 840},
    {u"③残金（①－②）"_s, 240, 1200},
    {u"円"_s, 4200, 1200},
    {u"④分割払手数料（③×"_s, 240, 1560},
    {u"％）"_s, 2670, 1560},
    {u"円"_s, 4200, 1560},
    {u"⑤分割支払金合計（③＋④）"_s, 240, 1920},
    {u"円"_s, 4200, 1920},
    {u"⑥支払総額（①＋④）"_s, 240, 2280},
    {u"円"_s, 4200, 2280},
    {u"１回目分割支払金"_s, 240, 2880},
    {u"1"_s, 2040, 2880},
    {u"回"_s, 2520, 2880},
    {u"×"_s, 2760, 2880},
    {u"円"_s, 4200, 2880},
    {u"２回目以降分割支払金"_s, 240, 3240},
    {u"回"_s, 2520, 3240},
    {u"×"_s, 2760, 3240},
    {u"円"_s, 4200, 3240},
    {u"ボーナス併用回数"_s, 240, 3600},
    {u"回"_s, 4200, 3600},
    {u"ボーナス月の加算額"_s, 240, 3960},
    {u"円"_s, 4200, 3960},
    {u"年間支払額"_s, 4560, 480},
    {u"円"_s, 7320, 480},
    {u"月平均支払額"_s, 4560, 840},
    {u"円"_s, 7320, 840},
    {u"平均支払い割合"_s, 4560, 1200},
    {u"％"_s, 7320, 1200},
    {u"年収"_s, 4560, 1560},
    {u"円"_s, 7320, 1560},
    {u"平均月収"_s, 4560, 1920},
    {u"円"_s, 7320, 1920},
};
// The 17 read-only figures of the result frame, placed relative to the group box rather than the
// window.
const Box sheetboxes[] = {
    {3000, 480, 1095},  {3000, 840, 1095},  {3000, 1200, 1095}, {2040, 1560, 630},
    {3000, 1560, 1095}, {3000, 1920, 1095}, {3000, 2280, 1095}, {3000, 2880, 1095},
    {2160, 3240, 315},  {3000, 3240, 1095}, {3000, 3600, 1095}, {3000, 3960, 1095},
    {6120, 480, 1095},  {6120, 840, 1095},  {6120, 1200, 1095}, {6120, 1560, 1095},
    {6120, 1920, 1095},
};

// The const auto& parameter makes this a template over any array of Caption. Each label gets its
// own text's width, a fixed height of 255 twips (17 px) and belongs to parent. The width therefore
// depends on the application font set before this runs.
void captions(QWidget* parent, const auto& table) {
    for (const Caption& c : table) {
        auto* label = new QLabel(c.text, parent);
        label->move(px(c.x), px(c.y));
        label->resize(label->sizeHint().width(), px(255));
    }
}

// Every box is right-aligned and 18 px high. The readonly flag is false for the input area and
// true for the sheet.
void boxes(QWidget* parent, const auto& table, bool readonly) {
    for (const Box& b : table) {
        auto* box = new QLineEdit(parent);
        box->setReadOnly(readonly);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setGeometry(px(b.x), px(b.y), px(b.width), px(270));
    }
}

// The same menus, mnemonics and shortcuts, with no action connected to anything.
void menus(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(u" ファイル (&F)"_s);
    file->addAction(u"新規作成(&N)"_s);
    file->addAction(u"見積を開く(&O)..."_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(u"見積を保存(&V)..."_s)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // An empty submenu, so the entry still shows its arrow.
    file->addMenu(u"最近使った見積(&R)"_s);
    file->addSeparator();
    file->addAction(u"設定(&S)"_s);
    file->addSeparator();
    file->addAction(u"印刷(&P)..."_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(u"PDFに保存(&D)..."_s);
    file->addAction(u"Torvikaの終了(&X)"_s);
    QMenu* calc = window.menuBar()->addMenu(u" 計算(&C)  "_s);
    calc->addAction(u"計算実行(&C)"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Ctrl+S sits here on the calculation menu, while saving a quote takes Ctrl+Shift+S.
    calc->addAction(u"ファイル出力(&F)"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    calc->addAction(u"結果をコピー(&Y)"_s)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    calc->addSeparator();
    QAction* undo = calc->addAction(u"元に戻す(&U)"_s);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Shown disabled, as at start-up.
    undo->setEnabled(false);
    calc->addSeparator();
    calc->addAction(u"お支払い予定表(&P)..."_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    calc->addAction(u"回数別早見表(&H)..."_s);
    calc->addAction(u"予算から計算(&B)..."_s);
    calc->addAction(u"比較表に追加(&K)"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    calc->addSeparator();
    calc->addAction(u"お支払い条件(&J)..."_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    window.menuBar()->addMenu(u"About(&A)"_s)->addAction(u"About(&A)"_s);
}

// Builds one icon from four resource files. For example, "new" gives ":/toolbar/16/new.png" up to
// ":/toolbar/48/new.png", leaving Qt to choose the size it draws.
QIcon picture(const char* name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(u":/toolbar/%1/%2.png"_s.arg(size).arg(QLatin1StringView(name)));
    return icon;
}

void toolbar(QMainWindow& window) {
    QToolBar* bar = window.addToolBar(u"Toolbar1"_s);
    bar->setMovable(false);
    // 420 twips gives a fixed 28 px, and setMovable(false) removes the handle.
    bar->setFixedHeight(px(420));
    // A leading separator before the first button.
    bar->addSeparator();
    bar->addAction(picture("new"), u"新規作成"_s);
    bar->addAction(picture("settings"), u"設定"_s);
    bar->addSeparator();
    bar->addAction(picture("calculate"), u"計算実行 [Ctrl+A]"_s);
    bar->addAction(picture("fileoutput"), u"ファイル出力 [Ctrl+S]"_s);
    bar->addSeparator();
    bar->addAction(picture("about"), u"Ａｂｏｕｔ"_s);
}

// Adds three sunken panels, each at least 1440 twips (96 px) wide. Only the empty one gets stretch
// factor 1, so it takes the width left over. The labels are created without a parent, and
// addPermanentWidget gives them to the status bar.
void statusbar(QMainWindow& window) {
    for (const QString& text :
         {u"利率計算方式    実質年率　"_s, u"円未満処理　　切り捨て　"_s, QString()}) {
        auto* panel = new QLabel(text);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(px(1440));
        window.statusBar()->addPermanentWidget(panel, text.isEmpty() ? 1 : 0);
    }
    // No size grip, since the window has a fixed size.
    window.statusBar()->setSizeGripEnabled(false);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Set before any widget is made, because captions() sizes each label from sizeHint at
    // creation.
    QApplication::setFont(QFont(u"IPAGothic"_s, 9));
    QMainWindow window;
    window.setWindowTitle(u"Torvika Ver2.00"_s);
    menus(window);
    toolbar(window);

    // Has no parent until setCentralWidget takes it, so the captions and boxes are placed in its
    // coordinates below the toolbar.
    auto* client = new QWidget;
    captions(client, inputcaptions);
    boxes(client, inputboxes, false);
    auto* sheet = new QGroupBox(u"計算結果"_s, client);
    // 240, 2820, 7695 and 4515 twips become 16, 188, 513 and 301 px.
    sheet->setGeometry(px(240), px(2820), px(7695), px(4515));
    // The sheet's background takes the Midlight colour. Without setAutoFillBackground the changed
    // Window colour would not be painted.
    QPalette shade = sheet->palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Midlight));
    sheet->setPalette(shade);
    sheet->setAutoFillBackground(true);
    captions(sheet, sheetcaptions);
    boxes(sheet, sheetboxes, true);
    window.setCentralWidget(client);
    statusbar(window);

    // The main window's size at 96 dpi: 8160 twips wide, and as high as its
    // menu bar, toolbar, sheet and status bar need in the window's Japanese font.
    window.setFixedSize(544, 563);
    // exec runs the event loop until the window is closed, and its result is the program's exit
    // code.
    window.show();
    return app.exec();
}
