#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "chartaxis.h"

class QPainter;

namespace torvika {

// The fee ④ of one payment count.
struct FeePoint {
    int count;
    double fee;
};

// Where the label of a point at `at` goes: above the point, or below it
// where there is no room above, and moved sideways as far as it must to lie
// wholly within bounds.
QRectF labelplace(QPointF at, QSizeF size, const QRectF& bounds);

// The fee against the payment count, drawn small beside the 回数別早見表 so
// that the user sees where the fee starts to climb, with the count of the
// plan on the sheet marked. A click on a point picks its count.
class FeeChart : public QWidget {
    Q_OBJECT

public:
    explicit FeeChart(QWidget* parent);

    // Points in ascending count; current is marked when it is among them.
    // Fees no axis can reach are left out rather than drawn off the chart.
    void setfees(const std::vector<FeePoint>& points, int current);
    // Where the point of a count is drawn; none when the chart has no point
    // for it.
    std::optional<QPointF> pointof(int count) const;
    // The area the points are drawn in, within the scales and the names of
    // the axes; none when the chart has nothing to show.
    std::optional<QRect> plotarea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void picked(int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The plot area within the widget and the axes that span it.
    struct Frame {
        QRect plot;
        Axis counts;
        Axis fees;
        QPointF at(const FeePoint& point) const;
    };
    std::optional<Frame> frame() const;
    void nothingtoshow(QPainter& p) const;
    void drawaxes(QPainter& p, const Frame& f) const;
    void drawfees(QPainter& p, const Frame& f) const;
    void drawmark(QPainter& p, const Frame& f) const;

    std::vector<FeePoint> placed;
    int marked = 0;
};

}  // namespace torvika
