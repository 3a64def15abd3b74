/*
 * Builds the main window's fixed toolbar from a table of five command buttons and sends every
 * click through the window's position-numbered dispatcher. buildtoolbar walks toolbarbuttons in
 * position order, filling each gap with a separator. It dresses each command's QAction with an
 * icon, tooltip and What's This text, and wraps it in a PositionButton whose click reports only
 * its position. Toolbar1_ButtonClick maps that position back to a menu handler, so the positions
 * in the table and in the switch must agree.
 */
#include "toolbar.h"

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
    // Left empty, so a click neither toggles the button nor triggers its default action; only the
    // clicked signal goes on to the window.
    void nextCheckState() override {}
};

struct ToolbarButton {
    int position;
    // A member pointer, read from the Commands that buildtoolbar is given, so each entry finds
    // that window's action.
    QAction* Commands::*command;
    QString tooltip;
    QString description;
    int image;  // in ツールバーアイコン
};

// Positions 1, 4 and 7 are separators.
const ToolbarButton toolbarbuttons[] = {
    {2, &Commands::sinki, u"新規作成"_s, u"[ファイル]-[新規作成]"_s, 1},
    {3, &Commands::settei, u"設定"_s, u"[ファイル]-[設定]"_s, 2},
    {5, &Commands::keisanjikou, u"計算実行 [Ctrl+A]"_s, u"[計算]-[計算実行]"_s, 3},
    {6, &Commands::keisanfile, u"ファイル出力 [Ctrl+S]"_s, u"[計算]-[ファイル出力]"_s, 4},
    {8, &Commands::about, u"Ａｂｏｕｔ"_s, u"[ヘルプ]-[Ａｂｏｕｔ]"_s, 5},
};

// The last position; separators are added after the final button up to it, and with the table
// ending at 8 none are added.
constexpr int positions = 8;

}  // namespace

QToolBar* buildtoolbar(MainWindow* window, const Commands& commands) {
    auto* toolbar = new QToolBar(window);
    toolbar->setObjectName(u"Toolbar1"_s);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setFixedHeight(px(toolbarstrip));
    window->addToolBar(Qt::TopToolBarArea, toolbar);

    const auto* images = new ImageList(window);
    // Positions count from 1: the first entry, at 2, gets one separator before it, and the entry
    // at 5 gets one after position 3 has been used.
    int position = 1;
    for (const auto& b : toolbarbuttons) {
        for (; position < b.position; ++position) toolbar->addSeparator();
        QAction* action = commands.*b.command;
        // The same QAction also serves the menu, so the icon and texts set here show there too.
        action->setIcon(images->image(b.image));
        action->setToolTip(b.tooltip);
        action->setWhatsThis(b.description);
        auto* button = new PositionButton(toolbar);
        // Named Toolbar1_ and the position, for example Toolbar1_5 for 計算実行.
        button->setObjectName(u"Toolbar1_"_s + QString::number(b.position));
        button->setDefaultAction(action);
        button->setAccessibleName(b.tooltip);
        button->setAccessibleDescription(b.description);
        QObject::connect(button, &QToolButton::clicked, window,
                         [window, p = b.position] { window->Toolbar1_ButtonClick(p); });
        toolbar->addWidget(button);
        ++position;
    }
    for (; position <= positions; ++position) toolbar->addSeparator();
    return toolbar;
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
        // Separators never emit a click, so this case is only reached by a position with no entry.
        default:
            break;  // a separator
    }
}

}  // namespace torvika
