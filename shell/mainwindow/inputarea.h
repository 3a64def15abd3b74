#pragma once

#include <QWidget>
#include <array>

#include "planinput.h"

class QLabel;
class QLineEdit;

namespace torvika {

// The seven input boxes with their captions and units, and the rate-method
// label beside 利率. Laid out in twips on a transparent area as wide as the
// window, above the result sheet.
class InputArea : public QWidget {
public:
    explicit InputArea(QWidget* parent);

    // In the order of PlanInput, which is also the Tab order.
    const std::array<QLineEdit*, 7>& fields() const { return boxes; }
    QLineEdit* field(Input input) const { return boxes[static_cast<std::size_t>(input)]; }
    InputTexts texts() const;
    void settexts(const InputTexts& texts);
    void clear();
    QLabel* ratemethod() const { return methodlabel; }

private:
    std::array<QLineEdit*, 7> boxes{};
    QLabel* methodlabel = nullptr;  // 利率計算方式
};

}  // namespace torvika
