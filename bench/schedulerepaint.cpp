// schedulerepaint: how long the お支払い予定表 of a 32,767-payment plan takes
// from the key press (Ctrl+T) until its window is painted and handed to the
// display: the schedule computed, the window made on first use, the first
// screen of rows rendered. Then the same for a window that already exists.
//
//   schedulerepaint [TIMES]     (run on a display, e.g. the benchmark's Xvfb)

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "mainwindow.h"

using namespace Qt::StringLiterals;

namespace {

// Ctrl+T in the price field, then one synchronous paint of the schedule
// window: what the event loop does next, without waiting for it.
double pressms(torvika::MainWindow& window, QLineEdit* field) {
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(field, Qt::Key_T, Qt::ControlModifier);
    auto* schedule = window.findChild<QWidget*>(u"お支払い予定表"_s);
    if (!schedule) return -1;
    schedule->repaint();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(torvika::japanesefont());
    const int times = argc > 1 ? std::atoi(argv[1]) : 10;
    torvika::MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "schedulerepaint: the window did not become active\n");
        return 1;
    }
    auto* price = window.findChild<QLineEdit*>(u"商品代金_t"_s);
    price->setText(u"98765432"_s);
    window.findChild<QLineEdit*>(u"ボーナス加算額_t"_s)->setText(u"1000"_s);
    window.findChild<QLineEdit*>(u"利率_t"_s)->setText(u"12.5"_s);
    window.findChild<QLineEdit*>(u"支払い回数_t"_s)->setText(u"32767"_s);
    window.calc(0);
    if (!window.state().plan) {
        std::fprintf(stderr, "schedulerepaint: the plan was rejected\n");
        return 1;
    }

    const double first = pressms(window, price);
    std::vector<double> later;
    for (int i = 0; i < times; ++i) {
        window.activateWindow();
        QTest::qWait(50);
        // A new plan each time, so the schedule is computed again.
        window.calc(0);
        later.push_back(pressms(window, price));
    }
    if (first < 0) {
        std::fprintf(stderr, "schedulerepaint: Ctrl+T opened no schedule\n");
        return 1;
    }
    std::sort(later.begin(), later.end());
    std::printf(
        "Ctrl+T to the painted schedule of 32,767 payments: first %.1f ms, later median %.1f ms\n",
        first, later[later.size() / 2]);
    return 0;
}
