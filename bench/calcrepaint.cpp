// calcrepaint: how long Calculate (Ctrl+A) takes from the key press until the
// 17 figures are painted and handed to the display, on the first press after
// start-up and on later ones. A frame at 60 Hz is 16.7 ms.
//
//   calcrepaint [PRESSES]      (run on a display, e.g. the benchmark's Xvfb)

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "mainwindow.h"
#include "settings.h"

using namespace Qt::StringLiterals;

namespace {

// Typed in by hand, so every figure of the sheet is filled.
void typeplan(torvika::MainWindow& window) {
    const std::pair<QString, QString> inputs[] = {
        {u"商品代金_t"_s, u"1234567"_s},      {u"頭金_t"_s, u"100000"_s},
        {u"ボーナス加算額_t"_s, u"50000"_s},  {u"利率_t"_s, u"8.5"_s},
        {u"支払い回数_t"_s, u"36"_s},         {u"月手取り_t"_s, u"300000"_s},
        {u"ボーナス手取り_t"_s, u"600000"_s},
    };
    for (const auto& [name, text] : inputs) {
        auto* field = window.findChild<QLineEdit*>(name);
        field->setFocus();
        QTest::keyClicks(field, text);
    }
}

// Ctrl+A in the price field, then the repaint of the window as one
// synchronous paint and flush: what the event loop does next, without
// waiting for it.
double pressms(torvika::MainWindow& window, QLineEdit* field) {
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    window.repaint();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 20;
    torvika::MainWindow window(torvika::loadsettings());
    window.show();
    window.activateWindow();  // shortcuts go to the active window only
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "calcrepaint: the window did not become active\n");
        return 1;
    }
    typeplan(window);  // as long as a user needs for it, at least
    auto* price = window.findChild<QLineEdit*>(u"商品代金_t"_s);
    price->setFocus();
    QTest::qWait(300);

    const double first = pressms(window, price);
    std::vector<double> later;
    for (int i = 0; i < presses; ++i) later.push_back(pressms(window, price));
    std::sort(later.begin(), later.end());
    if (window.findChild<QLineEdit*>(u"年収結果"_s)->text().isEmpty()) {
        std::fprintf(stderr, "calcrepaint: Ctrl+A did not fill the sheet\n");
        return 1;
    }
    std::printf("Ctrl+A to repainted sheet: first press %.2f ms, later presses median %.2f ms\n",
                first, later[later.size() / 2]);
    return 0;
}
