/*
 * Draws fees against payment counts as a line with dots over scales and gridlines, and marks the
 * plan on the sheet with a dashed guide and a label. setfees stores the points and the marked
 * count and asks for a repaint; paintEvent works out everything else from them each time. Both
 * axes start at zero and end at a whole number of round steps at or above the highest value. The
 * count axis takes the last point's count as its highest, so the points are expected in count
 * order.
 */
#include "feechart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// An axis from 0 in equal steps of round numbers, at most six of them.
struct Axis {
    double step;
    double top;
};

constexpr int maxsteps = 6;

Axis axisfor(double step, double highest) {
    // Top is highest rounded up to a step, and at least one step: step 5 and highest 12 give top
    // 15, and highest 0 still gives top 5, so the scaling never divides by zero.
    return {step, step * std::max(1.0, std::ceil(highest / step))};
}

// Payment counts step by months that read as years where they can.
Axis countaxis(double highest) {
    constexpr std::array<double, 14> steps = {1,   2,   3,   6,    12,   24,   60,
                                              120, 240, 600, 1200, 2400, 6000, 12000};
    for (const double step : steps) {
        // The first step whose six steps reach highest wins: 36 payments pass over 1, 2 and 3 (up
        // to 18) and take 6, top 36; counts above 72000 keep 12000.
        if (highest <= step * maxsteps) return axisfor(step, highest);
    }
    return axisfor(steps.back(), highest);
}

// Yen step by 1, 2 or 5 times a power of ten.
Axis yenaxis(double highest) {
    for (double power = 1;; power *= 10) {
        for (const double digit : {1.0, 2.0, 5.0}) {
            // Only five steps are allowed here: highest 12000 passes over every step up to 2000
            // (which reaches 10000) and takes 5000, top 15000.
            if (highest <= digit * power * (maxsteps - 1)) return axisfor(digit * power, highest);
        }
    }
}

QString yenlabel(double x) { return QString::fromStdString(fmtyenzero(x)); }

constexpr int margin = 8;
constexpr int tick = 4;
constexpr int dot = 3;
constexpr int markdot = 5;

}  // namespace

FeeChart::FeeChart(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void FeeChart::setfees(std::vector<FeePoint> points, int current) {
    fees = std::move(points);
    marked = current;
    update();
}

QSize FeeChart::sizeHint() const { return {640, 220}; }

QSize FeeChart::minimumSizeHint() const { return {360, 160}; }

void FeeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor ink = palette().color(QPalette::Text);
    // With no points there is nothing to scale by, so only a centred placeholder text is drawn.
    if (fees.empty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(rect(), Qt::AlignCenter, u"表示できる手数料がありません"_s);
        return;
    }

    const auto highest =
        std::max_element(fees.begin(), fees.end(), [](auto& a, auto& b) { return a.fee < b.fee; });
    const Axis xaxis = countaxis(fees.back().count);
    const Axis yaxis = yenaxis(highest->fee);
    const int labelwidth = metrics.horizontalAdvance(yenlabel(yaxis.top));
    const int line = metrics.height();
    // Room is left for the widest yen label (the top one) and a tick on the left, for the axis
    // name and half a line above, for a five-digit count on the right, and for the count labels
    // and the axis name below.
    const QRect plot(QPoint(margin + labelwidth + tick + 2, margin + line + line / 2),
                     QPoint(width() - margin - metrics.horizontalAdvance(u"00000"_s),
                            height() - margin - 2 * line - tick - 2));
    // Count 18 on a top of 36 lands halfway across; a fee's y grows downward from the plot's
    // bottom, where fee 0 lies.
    const auto xat = [&](double count) { return plot.left() + count / xaxis.top * plot.width(); };
    const auto yat = [&](double fee) { return plot.bottom() - fee / yaxis.top * plot.height(); };

    // Grid, scales and the names of the axes.
    const QColor grid = palette().color(QPalette::Mid);
    // One gridline and label per step, from 0 up to top; the zero line is solid as the base of the
    // chart.
    for (double fee = 0; fee <= yaxis.top; fee += yaxis.step) {
        const double y = yat(fee);
        p.setPen(QPen(grid, 0, fee == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(margin, y - line / 2.0, labelwidth, line),
                   Qt::AlignRight | Qt::AlignVCenter, yenlabel(fee));
    }
    // Counts get only ticks and numbers, no vertical gridlines, each number centred in an 80-pixel
    // box on its tick.
    for (double count = 0; count <= xaxis.top; count += xaxis.step) {
        const double x = xat(count);
        p.setPen(ink);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        p.drawText(QRectF(x - 40, plot.bottom() + tick, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(count));
    }
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawText(QRect(margin, margin, plot.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
               u"手数料（円）"_s);
    p.drawText(QRect(plot.left(), height() - margin - line, plot.width(), line),
               Qt::AlignHCenter | Qt::AlignVCenter, u"支払回数（回）"_s);

    // The fees, joined in count order.
    const QColor series = palette().color(QPalette::Highlight);
    QPainterPath path;
    for (const FeePoint& point : fees) {
        const QPointF at(xat(point.count), yat(point.fee));
        // The first point starts the path, and each later one joins the one before it.
        if (path.elementCount() == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    p.setPen(QPen(series, 2));
    p.drawPath(path);
    p.setBrush(series);
    for (const FeePoint& point : fees)
        p.drawEllipse(QPointF(xat(point.count), yat(point.fee)), dot, dot);

    // The plan on the sheet: a guide down to its count and its fee beside it.
    const auto current =
        std::find_if(fees.begin(), fees.end(), [this](auto& f) { return f.count == marked; });
    // When no point has the marked count, the chart ends without a mark.
    if (current == fees.end()) return;
    const QPointF at(xat(current->count), yat(current->fee));
    const QColor mark(0xd9, 0x48, 0x0f);
    p.setPen(QPen(mark, 1, Qt::DashLine));
    p.drawLine(at, QPointF(at.x(), plot.bottom()));
    p.setPen(QPen(mark, 2));
    // The ring is filled with the background so that it shows hollow over the line.
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(at, markdot, markdot);
    const QString text = u"%1回 %2円"_s.arg(current->count).arg(yenlabel(current->fee));
    const int textwidth = metrics.horizontalAdvance(text);
    // The label is centred over the mark but kept inside the widget, and sits just above the ring,
    // or at the very top when there is no room.
    const double left = std::clamp(at.x() - textwidth / 2.0, 0.0, double(width() - textwidth));
    const double top = std::max(0.0, at.y() - markdot - 2 - line);
    const QRectF box(left, top, textwidth, line);
    // A background box two pixels wider on each side hides the grid and the line under the label.
    p.fillRect(box.adjusted(-2, 0, 2, 0), palette().color(QPalette::Base));
    p.setPen(mark);
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace torvika
