/*
 * Draws the fee against the payment count as a line of dots, with the marked count ringed, guided
 * down to its count and labelled. setfees keeps only finite fees and repaints. Painting, clicks
 * and the public queries each rebuild the plot frame from those points and the widget's current
 * size and font, so no position is kept between calls. When there are no points, or no fee axis
 * can be built, frame() is empty: painting shows a placeholder, queries return none and clicks go
 * to QWidget.
 */
#include "feechart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The scale and the mark's label share this format, so the widest scale label measured in frame()
// is the one drawn.
QString yenlabel(double x) { return QString::fromStdString(fmtyenzero(x)); }

// Pixels kept clear at every edge; tick is the length of a count tick below the plot, and dot and
// markdot are the radii of a plain point and the marked one.
constexpr int margin = 8;
constexpr int tick = 4;
constexpr int dot = 3;
constexpr int markdot = 5;
// How near a click must fall to a point to pick it: a dot is small, and the
// short counts lie close together.
constexpr double reach = 8;

}  // namespace

QRectF labelplace(QPointF at, QSizeF size, const QRectF& bounds) {
    const double gap = markdot + 2;
    // Example: at (100, 20), size 60 × 14 and a bounds top of 16 give above = 20 − 7 − 14 = −1,
    // which is above the top, so the label goes below at 27.
    const double above = at.y() - gap - size.height();
    const double top = above >= bounds.top() ? above : at.y() + gap;
    // The max keeps clamp's upper limit from falling below its lower one, so a label wider than
    // bounds sits at their left edge.
    const double left = std::clamp(at.x() - size.width() / 2, bounds.left(),
                                   std::max(bounds.left(), bounds.right() - size.width()));
    // A label placed below a point near the bottom would run past bounds, so the min lifts it
    // back, even over the point.
    return {QPointF(left, std::min(top, bounds.bottom() - size.height())), size};
}

FeeChart::FeeChart(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// placed is replaced whole. The marked count is kept even when no point has it, and then drawmark
// draws nothing.
void FeeChart::setfees(const std::vector<FeePoint>& points, int current) {
    placed.clear();
    for (const FeePoint& point : points)
        if (std::isfinite(point.fee)) placed.push_back(point);
    marked = current;
    update();
}

QSize FeeChart::sizeHint() const { return {640, 220}; }

QSize FeeChart::minimumSizeHint() const { return {360, 160}; }

// Linear from zero at the plot's bottom left to each axis top. For example, a count top of 40 over
// a plot 400 wide starting at 50 puts count 10 at 50 + 10 / 40 × 400 = 150. y is taken from the
// bottom because screen y grows downward.
QPointF FeeChart::Frame::at(const FeePoint& point) const {
    return {plot.left() + point.count / counts.top() * plot.width(),
            plot.bottom() - point.fee / fees.top() * plot.height()};
}

// The highest fee sets the fee axis, and the last point sets the count axis, which holds only
// while points come in ascending count. Room is left for the widest fee label and a tick on the
// left, two lines above for the axis name, five digits on the right for the mark's label, and two
// lines plus a tick below.
std::optional<FeeChart::Frame> FeeChart::frame() const {
    const auto highest = std::max_element(placed.begin(), placed.end(),
                                          [](auto& a, auto& b) { return a.fee < b.fee; });
    const std::optional<Axis> feeaxis =
        highest == placed.end() ? std::nullopt : yenaxis(highest->fee);
    if (!feeaxis) return std::nullopt;
    const QFontMetrics metrics = fontMetrics();
    const int labelwidth = metrics.horizontalAdvance(yenlabel(feeaxis->top()));
    const int line = metrics.height();
    const QRect plot(QPoint(margin + labelwidth + tick + 2, margin + 2 * line),
                     QPoint(width() - margin - metrics.horizontalAdvance(u"00000"_s),
                            height() - margin - 2 * line - tick - 2));
    return Frame{plot, countaxis(placed.back().count), *feeaxis};
}

std::optional<QPointF> FeeChart::pointof(int count) const {
    const std::optional<Frame> f = frame();
    // The first point with that count is the one returned.
    const auto point =
        std::find_if(placed.begin(), placed.end(), [count](auto& p) { return p.count == count; });
    if (!f || point == placed.end()) return std::nullopt;
    return f->at(*point);
}

std::optional<QRect> FeeChart::plotarea() const {
    const std::optional<Frame> f = frame();
    return f ? std::optional(f->plot) : std::nullopt;
}

void FeeChart::nothingtoshow(QPainter& p) const {
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(rect(), Qt::AlignCenter, u"表示できる手数料がありません"_s);
}

void FeeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::optional<Frame> f = frame();
    if (!f) {
        nothingtoshow(p);
        return;
    }
    // Axes first, so the grid lies under the fees, and the mark last, on top of both.
    drawaxes(p, *f);
    drawfees(p, *f);
    drawmark(p, *f);
}

// Grid, scales and the names of the axes.
void FeeChart::drawaxes(QPainter& p, const Frame& f) const {
    const QColor ink = palette().color(QPalette::Text);
    const QColor grid = palette().color(QPalette::Mid);
    const int line = fontMetrics().height();
    // The label column is recovered from the plot's left edge, reversing frame()'s sum, so labels
    // right-align against the tick gap.
    const int labelwidth = f.plot.left() - tick - 2 - margin;
    for (int i = 0; i <= f.fees.steps; ++i) {
        const double fee = i * f.fees.step;
        const double y = f.at({0, fee}).y();
        // Only the zero line, the baseline, is solid.
        p.setPen(QPen(grid, 0, i == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(margin, y - line / 2.0, labelwidth, line),
                   Qt::AlignRight | Qt::AlignVCenter, yenlabel(fee));
    }
    for (int i = 0; i <= f.counts.steps; ++i) {
        const double count = i * f.counts.step;
        const double x = f.plot.left() + count / f.counts.top() * f.plot.width();
        p.setPen(ink);
        p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + tick));
        // Each count label is centred in an 80-pixel box under its tick.
        p.drawText(QRectF(x - 40, f.plot.bottom() + tick, 80, line),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(count));
    }
    // The left axis is drawn here. The baseline is the fee grid's first line.
    p.drawLine(f.plot.bottomLeft(), f.plot.topLeft());
    p.drawText(QRect(margin, margin, f.plot.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
               u"手数料（円）"_s);
    p.drawText(QRect(f.plot.left(), height() - margin - line, f.plot.width(), line),
               Qt::AlignHCenter | Qt::AlignVCenter, u"支払回数（回）"_s);
}

// The fees, joined in count order.
void FeeChart::drawfees(QPainter& p, const Frame& f) const {
    const QColor series = palette().color(QPalette::Highlight);
    QPainterPath path;
    for (const FeePoint& point : placed) {
        if (path.elementCount() == 0)
            path.moveTo(f.at(point));
        else
            path.lineTo(f.at(point));
    }
    p.setPen(QPen(series, 2));
    p.drawPath(path);
    p.setBrush(series);
    for (const FeePoint& point : placed) p.drawEllipse(f.at(point), dot, dot);
}

// The plan on the sheet: a guide down to its count and its fee beside it,
// kept beside the plot wherever the point lies, clear of the scale and the
// names of the axes it would hide; the margin on the right is free.
void FeeChart::drawmark(QPainter& p, const Frame& f) const {
    const auto current =
        std::find_if(placed.begin(), placed.end(), [this](auto& c) { return c.count == marked; });
    // Nothing is marked when the marked count has no point, as after an empty setfees with 0.
    if (current == placed.end()) return;
    const QPointF at = f.at(*current);
    const QColor mark(0xd9, 0x48, 0x0f);
    p.setPen(QPen(mark, 1, Qt::DashLine));
    p.drawLine(at, QPointF(at.x(), f.plot.bottom()));
    p.setPen(QPen(mark, 2));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(at, markdot, markdot);
    const QString text = u"%1回 %2円"_s.arg(current->count).arg(yenlabel(current->fee));
    const QFontMetrics metrics = fontMetrics();
    const QSizeF size(metrics.boundingRect(text).width() + 4, metrics.height());
    // The label may spill into the right margin frame() reserved, but never onto the fee scale on
    // the left or the axis names above and below.
    const QRectF room(QPointF(f.plot.left() + 2, f.plot.top()),
                      QPointF(width() - 2, f.plot.bottom()));
    const QRectF box = labelplace(at, size, room);
    // Filled first so that the grid and the line do not show through the text.
    p.fillRect(box, palette().color(QPalette::Base));
    p.setPen(mark);
    p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

// The point nearest the click, if it is near enough to be the one meant.
void FeeChart::mousePressEvent(QMouseEvent* event) {
    const std::optional<Frame> f = frame();
    // Other buttons, or a chart with nothing shown, go on to QWidget.
    if (!f || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPointF click = event->position();
    const auto distance = [&](const FeePoint& point) {
        const QPointF d = f->at(point) - click;
        return std::hypot(d.x(), d.y());
    };
    const auto nearest = std::min_element(
        placed.begin(), placed.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
    // A click farther than reach from every point picks nothing.
    if (nearest != placed.end() && distance(*nearest) <= reach) emit picked(nearest->count);
}

}  // namespace torvika
