// The reference of the start-up benchmark: what any Qt Widgets program pays to
// put one empty window of the main window's size on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(544, 572);
    window.show();
    return app.exec();
}
