#include "schedulemodel.h"

#include "scheduletext.h"

namespace torvika {

ScheduleModel::ScheduleModel(QObject* parent) : ColumnModel(schedulecolumns, parent) {}

void ScheduleModel::setschedule(std::vector<ScheduleRow> schedule, YearMonth firstmonth) {
    beginResetModel();
    payments = std::move(schedule);
    first = firstmonth;
    endResetModel();
}

// Only the months change, but a view repaints no more than it shows. The
// window is told of every keystroke in the main window; the same month
// changes nothing.
void ScheduleModel::setfirstmonth(YearMonth firstmonth) {
    if (firstmonth == first) return;
    first = firstmonth;
    if (!payments.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::string ScheduleModel::cell(std::size_t row, std::size_t column) const {
    return schedulecolumns[column].shown(dated(payments[row], first));
}

ScheduleTotalsModel::ScheduleTotalsModel(QObject* parent) : ColumnModel(schedulecolumns, parent) {}

// The row stays, only its cells change, so the view keeps its column
// widths.
void ScheduleTotalsModel::settotals(const std::vector<ScheduleRow>& schedule) {
    totals = schedule.empty() ? std::array<std::string, 9>() : scheduletotals(schedule);
    emit dataChanged(index(0, 0), index(0, columnCount() - 1));
}

std::string ScheduleTotalsModel::cell(std::size_t, std::size_t column) const {
    return totals[column];
}

// 合計 reads as a word across the first two columns.
bool ScheduleTotalsModel::readsleft(std::size_t, std::size_t column) const { return column == 0; }

}  // namespace torvika
