#include "feechart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "chartaxis.h"
#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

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

void FeeChart::nothingtoshow(QPainter& p) const {
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(rect(), Qt::AlignCenter, u"表示できる手数料がありません"_s);
}

void FeeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor ink = palette().color(QPalette::Text);

    // Fees no axis can reach are left out rather than drawn off the chart.
    std::vector<FeePoint> placed;
    for (const FeePoint& point : fees)
        if (std::isfinite(point.fee)) placed.push_back(point);
    const auto highest = std::max_element(placed.begin(), placed.end(),
                                          [](auto& a, auto& b) { return a.fee < b.fee; });
    const std::optional<Axis> yaxis =
        highest == placed.end() ? std::nullopt : yenaxis(highest->fee);
    if (!yaxis) {
        nothingtoshow(p);
        return;
    }
    const Axis xaxis = countaxis(placed.back().count);
    const int labelwidth = metrics.horizontalAdvance(yenlabel(yaxis->top()));
    const int line = metrics.height();
    const QRect plot(QPoint(margin + labelwidth + tick + 2, margin + line + line / 2),
                     QPoint(width() - margin - metrics.horizontalAdvance(u"00000"_s),
                            height() - margin - 2 * line - tick - 2));
    const auto xat = [&](double count) { return plot.left() + count / xaxis.top() * plot.width(); };
    const auto yat = [&](double fee) { return plot.bottom() - fee / yaxis->top() * plot.height(); };

    // Grid, scales and the names of the axes.
    const QColor grid = palette().color(QPalette::Mid);
    for (int i = 0; i <= yaxis->steps; ++i) {
        const double fee = i * yaxis->step;
        const double y = yat(fee);
        p.setPen(QPen(grid, 0, i == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(margin, y - line / 2.0, labelwidth, line),
                   Qt::AlignRight | Qt::AlignVCenter, yenlabel(fee));
    }
    for (int i = 0; i <= xaxis.steps; ++i) {
        const double count = i * xaxis.step;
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
    for (const FeePoint& point : placed) {
        const QPointF at(xat(point.count), yat(point.fee));
        if (path.elementCount() == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    p.setPen(QPen(series, 2));
    p.drawPath(path);
    p.setBrush(series);
    for (const FeePoint& point : placed)
        p.drawEllipse(QPointF(xat(point.count), yat(point.fee)), dot, dot);

    // The plan on the sheet: a guide down to its count and its fee beside it.
    const auto current =
        std::find_if(placed.begin(), placed.end(), [this](auto& f) { return f.count == marked; });
    if (current == placed.end()) return;
    const QPointF at(xat(current->count), yat(current->fee));
    const QColor mark(0xd9, 0x48, 0x0f);
    p.setPen(QPen(mark, 1, Qt::DashLine));
    p.drawLine(at, QPointF(at.x(), plot.bottom()));
    p.setPen(QPen(mark, 2));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(at, markdot, markdot);
    const QString text = u"%1回 %2円"_s.arg(current->count).arg(yenlabel(current->fee));
    const int textwidth = metrics.horizontalAdvance(text);
    const double left = std::clamp(at.x() - textwidth / 2.0, 0.0, double(width() - textwidth));
    const double top = std::max(0.0, at.y() - markdot - 2 - line);
    const QRectF box(left, top, textwidth, line);
    p.fillRect(box.adjusted(-2, 0, 2, 0), palette().color(QPalette::Base));
    p.setPen(mark);
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace torvika
