#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "imagelist.h"
#include "mainwindow.h"
#include "twips.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// A toolbar button that looks like its command's action but reports a click
// by its position, since the toolbar dispatches on position numbers; letting
// the button trigger the action itself would run the command a second time.
class PositionButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
};

struct ToolbarButton {
    int position;
    QString command;  // object name of the action
    QString tooltip;
    QString description;
    int image;  // in ツールバーアイコン
};

// Positions 1, 4 and 7 are separators.
const ToolbarButton toolbarbuttons[] = {
    {2, u"mnusinki"_s, u"新規作成"_s, u"[ファイル]-[新規作成]"_s, 1},
    {3, u"mnusettei"_s, u"設定"_s, u"[ファイル]-[設定]"_s, 2},
    {5, u"mnukeisanjikou"_s, u"計算実行 [Ctrl+A]"_s, u"[計算]-[計算実行]"_s, 3},
    {6, u"mnukeisanfile"_s, u"ファイル出力 [Ctrl+S]"_s, u"[計算]-[ファイル出力]"_s, 4},
    {8, u"mnuabout"_s, u"Ａｂｏｕｔ"_s, u"[ヘルプ]-[Ａｂｏｕｔ]"_s, 5},
};

constexpr int positions = 8;

}  // namespace

void MainWindow::buildtoolbar() {
    toolbar = new QToolBar(this);
    toolbar->setObjectName(u"Toolbar1"_s);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setFixedHeight(px(toolbarstrip));
    addToolBar(Qt::TopToolBarArea, toolbar);

    const auto* images = new ImageList(this);
    int position = 1;
    for (const auto& b : toolbarbuttons) {
        for (; position < b.position; ++position) toolbar->addSeparator();
        auto* action = findChild<QAction*>(b.command);
        action->setIcon(images->image(b.image));
        action->setToolTip(b.tooltip);
        action->setWhatsThis(b.description);
        auto* button = new PositionButton(toolbar);
        button->setObjectName(u"Toolbar1_"_s + QString::number(b.position));
        button->setDefaultAction(action);
        button->setAccessibleName(b.tooltip);
        button->setAccessibleDescription(b.description);
        connect(button, &QToolButton::clicked, this,
                [this, p = b.position] { Toolbar1_ButtonClick(p); });
        toolbar->addWidget(button);
        ++position;
    }
    for (; position <= positions; ++position) toolbar->addSeparator();
}

void MainWindow::Toolbar1_ButtonClick(int position) {
    switch (position) {
        case 2:
            mnusinki_Click();
            break;
        case 3:
            mnusettei_Click();
            break;
        case 5:
            mnukeisanjikou_Click();
            break;
        case 6:
            mnukeisanfile_Click();
            break;
        case 8:
            mnuabout_Click();
            break;
        default:
            break;  // a separator
    }
}

}  // namespace torvika
