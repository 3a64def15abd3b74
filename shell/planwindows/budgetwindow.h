#pragma once

#include <optional>

#include "planwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace torvika {

// The window 予算から計算: from a monthly budget and the other inputs as the
// main window holds them, the fewest payments that keep every monthly
// payment within the budget and the highest 商品代金 the current count
// allows, each ready to be put into the main window. It needs no plan: the
// answers start from the inputs as typed. An answer whose plan the result
// sheet could not show whole is reported, not offered.
class BudgetWindow : public PlanWindow {
public:
    explicit BudgetWindow(QWidget* parent);

    void follow(const PlanState& state) override;

private:
    void answer();
    QString countline() const;
    QString priceline() const;

    PlanInput typed;
    Settings current;
    PaymentTerms terms;
    QLabel* noplan;
    QLineEdit* budget;
    QLabel* countanswer;
    QPushButton* usecount;
    QLabel* priceanswer;
    QPushButton* useprice;
    std::optional<Plan> fewest;
    std::optional<Plan> highest;
};

}  // namespace torvika
