#pragma once

#include <optional>

#include "modes.h"
#include "plan.h"
#include "sidewindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace torvika {

// The window 予算から計算: from a monthly budget and the other inputs as the
// main window holds them, the fewest payments that keep every monthly
// payment within the budget and the highest 商品代金 the current count
// allows, each ready to be put into the main window.
class BudgetWindow : public SideWindow {
    Q_OBJECT

public:
    explicit BudgetWindow(QWidget* parent);

    // The inputs and settings the answers start from.
    void setinputs(const PlanInput& input, Settings settings);

signals:
    void countpicked(int count);
    void pricepicked(double price);

private:
    void answer();
    QString priceline() const;

    PlanInput typed;
    Settings current;
    QLineEdit* budget;
    QLabel* countanswer;
    QPushButton* usecount;
    QLabel* priceanswer;
    QPushButton* useprice;
    std::optional<Plan> fewest;
    std::optional<Plan> highest;
};

}  // namespace torvika
