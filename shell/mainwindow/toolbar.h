#pragma once

class QToolBar;

namespace torvika {

class MainWindow;
struct Commands;

// The toolbar Toolbar1: five of the menu's commands between separators. A
// click is dispatched on the button's position to Toolbar1_ButtonClick.
QToolBar* buildtoolbar(MainWindow* window, const Commands& commands);

}  // namespace torvika
