#include "feechart.h"

#include <QImage>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

#include "chartaxis.h"

using namespace Qt::StringLiterals;
using torvika::FeePoint;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notanumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class FeeChartTest : public QObject {
    Q_OBJECT

private slots:
    void yenAxisReachesTheHighestFeeInRoundSteps_data() {
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("steps");
        QTest::newRow("no fee: one step of a yen") << 0.0 << 1.0 << 1;
        QTest::newRow("a few yen") << 4.0 << 1.0 << 4;
        QTest::newRow("five steps exactly") << 5000.0 << 1000.0 << 5;
        QTest::newRow("just over five steps") << 5001.0 << 2000.0 << 3;
        QTest::newRow("a typical fee") << 31000.0 << 10000.0 << 4;
        QTest::newRow("fees of the 1e300 plan") << 8.3e306 << 2e306 << 5;
        QTest::newRow("a tenth of the largest double") << DBL_MAX / 10 << 5e306 << 4;
    }
    void yenAxisReachesTheHighestFeeInRoundSteps() {
        QFETCH(double, highest);
        QFETCH(double, step);
        QFETCH(int, steps);
        const auto axis = torvika::yenaxis(highest);
        QVERIFY(axis);
        QCOMPARE(axis->step, step);
        QCOMPARE(axis->steps, steps);
        QVERIFY(axis->top() >= highest);
    }

    // The largest fees and every value that is no amount at all give no
    // axis, and so nothing to loop over, instead of an infinite top.
    void yenAxisRefusesWhatNoFiniteAxisReaches_data() {
        QTest::addColumn<double>("highest");
        QTest::newRow("largest double") << DBL_MAX;
        QTest::newRow("infinity") << inf;
        QTest::newRow("NaN") << notanumber;
        QTest::newRow("negative") << -1.0;
    }
    void yenAxisRefusesWhatNoFiniteAxisReaches() {
        QFETCH(double, highest);
        QVERIFY(!torvika::yenaxis(highest));
    }

    void countAxisStepsByYears() {
        QCOMPARE(torvika::countaxis(60).step, 12.0);
        QCOMPARE(torvika::countaxis(60).steps, 5);
        QCOMPARE(torvika::countaxis(32767).step, 6000.0);
        QCOMPARE(torvika::countaxis(32767).steps, 6);
    }

    // The marked fee's label lies wholly within the chart and clear of its
    // point, wherever the point is.
    void labelStaysInsideTheChart_data() {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("in the middle") << QPointF(320, 110);
        QTest::newRow("at the right edge: the longest plan") << QPointF(632, 60);
        QTest::newRow("at the left edge") << QPointF(4, 120);
        QTest::newRow("at the top edge: the highest fee") << QPointF(300, 6);
        QTest::newRow("in the top right corner") << QPointF(636, 4);
        QTest::newRow("at the bottom edge") << QPointF(300, 216);
    }
    void labelStaysInsideTheChart() {
        QFETCH(QPointF, at);
        const QRectF chart(0, 0, 640, 220);
        const QSizeF size(150, 18);
        const QRectF box = torvika::labelplace(at, size, chart);
        QCOMPARE(box.size(), size);
        QVERIFY2(chart.contains(box), qPrintable(u"%1,%2"_s.arg(box.left()).arg(box.top())));
        QVERIFY(!box.intersects(QRectF(at - QPointF(5, 5), QSizeF(10, 10))));
    }

    // The mark of the plan on the sheet, and its label, cover nothing left of
    // the plot or above it: the fee scale and the chart's title stay whole,
    // whether the fee is at the top of the scale or the chart is small.
    void markLeavesTheScaleAndTheTitleWhole_data() {
        QTest::addColumn<std::vector<torvika::FeePoint>>("fees");
        QTest::addColumn<QSize>("size");
        const std::vector<torvika::FeePoint> flat = {{1, 10000}, {2, 10000}, {3, 10000}};
        const std::vector<torvika::FeePoint> rising = {{1, 2583}, {2, 3880}, {3, 5184}};
        QTest::newRow("a flat fee at the top of the scale") << flat << QSize(640, 220);
        QTest::newRow("a flat fee, the smallest chart") << flat << QSize(360, 160);
        QTest::newRow("a rising fee, the smallest chart") << rising << QSize(360, 160);
        QTest::newRow("huge fees, the smallest chart")
            << std::vector<torvika::FeePoint>{{1, 7.5e12}, {2, 1.1e13}}  //
            << QSize(360, 160);
    }
    void markLeavesTheScaleAndTheTitleWhole() {
        QFETCH(std::vector<torvika::FeePoint>, fees);
        QFETCH(QSize, size);
        torvika::FeeChart chart(nullptr);
        chart.resize(size);
        chart.setfees(fees, 0);
        const QImage bare = chart.grab().toImage();
        chart.setfees(fees, fees.back().count);
        const QImage marked = chart.grab().toImage();
        const QRect plot = *chart.plotarea();
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x)
                if (bare.pixel(x, y) != marked.pixel(x, y))
                    QVERIFY2(x >= plot.left() && y >= plot.top() - 7,  // the ringed point
                             qPrintable(u"%1,%2"_s.arg(x).arg(y)));
    }

    // Painting takes bounded time for any fees: the finite ones are drawn,
    // the rest left out.
    void paintsAnyFees_data() {
        QTest::addColumn<double>("fee");
        QTest::newRow("largest double") << DBL_MAX;
        QTest::newRow("near it") << 1.7e308;
        QTest::newRow("infinity") << inf;
        QTest::newRow("NaN") << notanumber;
        QTest::newRow("ordinary") << 7478.0;
    }
    void paintsAnyFees() {
        QFETCH(double, fee);
        torvika::FeeChart chart(nullptr);
        chart.resize(chart.sizeHint());
        chart.setfees({{1, 8.3e306}, {12, fee}, {24, 100}}, 12);
        QVERIFY(!chart.grab().isNull());
    }
};

QTEST_MAIN(FeeChartTest)
#include "feechart_test.moc"
