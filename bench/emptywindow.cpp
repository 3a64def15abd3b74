// The reference of the start-up benchmark: what any Qt Widgets program pays to
// put one empty window of the main window's size on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    // The main window's size at 96 dpi: 8160 twips wide, and as high as its
    // menu bar, toolbar, sheet and status bar need in the window's Japanese font.
    window.setFixedSize(544, 563);
    window.show();
    return app.exec();
}
