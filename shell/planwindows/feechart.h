#pragma once

#include <QWidget>
#include <vector>

class QPainter;

namespace torvika {

// The fee ④ of one payment count.
struct FeePoint {
    int count;
    double fee;
};

// The fee against the payment count, drawn small beside the 回数別早見表 so
// that the user sees where the fee starts to climb, with the count of the
// plan on the sheet marked.
class FeeChart : public QWidget {
public:
    explicit FeeChart(QWidget* parent);

    // Points in ascending count; current is marked when it is among them.
    void setfees(std::vector<FeePoint> points, int current);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nothingtoshow(QPainter& p) const;

    std::vector<FeePoint> fees;
    int marked = 0;
};

}  // namespace torvika
