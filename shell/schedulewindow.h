#pragma once

#include <optional>

#include "schedule.h"
#include "sidewindow.h"

class QDate;
class QDateEdit;
class QLabel;
class QPushButton;

namespace torvika {

class RowTable;
class ScheduleModel;

// The window お支払い予定表: what is due each month of the plan the main
// window shows, how much of it is fee, what is left and what paying off
// early would cost. Empty, with the reason, while there is no plan.
// Payments start the month after the quote, as a first payment usually
// falls.
YearMonth monthafter(QDate date);

class ScheduleWindow : public SideWindow {
public:
    explicit ScheduleWindow(QWidget* parent);

    void showplan(const std::optional<Plan>& plan);
    RowTable* table() const { return view; }
    YearMonth pickedmonth() const;

private:
    void savecsv();

    QLabel* summary;
    QLabel* totals;
    QDateEdit* firstmonth;
    QPushButton* save;
    RowTable* view;
    ScheduleModel* model;
};

}  // namespace torvika
