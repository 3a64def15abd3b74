#pragma once

#include <QGroupBox>
#include <array>
#include <vector>

#include "figures.h"

class QLineEdit;

namespace torvika {

// The frame 計算結果: the 17 figures of a plan in read-only boxes, with
// their captions and units, laid out in twips.
class ResultSheet : public QGroupBox {
public:
    explicit ResultSheet(QWidget* parent);

    void showplan(const Plan& plan);
    void clear();

    // The boxes in reading order, left column first, which is the Tab order.
    const std::vector<QLineEdit*>& taborder() const { return reading; }

private:
    std::array<QLineEdit*, planfigures.size()> boxes{};
    std::vector<QLineEdit*> reading;
};

}  // namespace torvika
