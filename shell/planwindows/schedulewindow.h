#pragma once

#include <optional>

#include "tablewindow.h"

class QComboBox;
class QLabel;

namespace torvika {

class FooterRow;
class ScheduleModel;
class ScheduleTotalsModel;

// The window お支払い予定表: what is due each month of the plan the main
// window shows, how much of it is fee, what is left and what paying off
// early would cost, from the first payment month of the terms the state
// holds, which the window's chooser edits. Empty, with the reason, while
// there is no plan. The 合計 line under the rows stays in view however far
// they scroll.
class ScheduleWindow : public TableWindow {
public:
    explicit ScheduleWindow(QWidget* parent);

    void follow(const PlanState& state) override;

private:
    void showplan(const std::optional<Plan>& plan);
    void fitfigures();
    void showmonth(const PaymentTerms& terms);
    std::string csv() const override;

    QLabel* totals;
    QComboBox* monthchoice;
    CalendarDate contract{};  // whose months the chooser offers
    ScheduleModel* model;
    ScheduleTotalsModel* totalsmodel;
    FooterRow* totalsrow;
    std::optional<Plan> shown;
};

}  // namespace torvika
