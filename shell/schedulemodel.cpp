/*
 * Holds the payment rows and the first payment month, and builds each cell's text on request from
 * the row, that month and the column. setschedule replaces both under a reset, while setfirstmonth
 * keeps the rows and tells views that only the month column changed.
 */
#include "schedulemodel.h"

#include "scheduletext.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The one column setfirstmonth announces as changed.
constexpr int monthcolumn = 1;

}  // namespace

void ScheduleModel::setschedule(std::vector<ScheduleRow> schedule, YearMonth firstmonth) {
    beginResetModel();
    rows = std::move(schedule);
    first = firstmonth;
    endResetModel();
}

void ScheduleModel::setfirstmonth(YearMonth firstmonth) {
    first = firstmonth;
    // Without rows, index(rowCount() - 1, …) would point at row -1. With 3 rows, rows 0 to 2 of
    // column 1 repaint.
    if (!rows.empty()) emit dataChanged(index(0, monthcolumn), index(rowCount() - 1, monthcolumn));
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(schedulecolumns.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    const ScheduleRow& row = rows[static_cast<std::size_t>(index.row())];
    // The texts are in column order, so the view's column picks its text directly.
    return QString::fromStdString(
        scheduletexts(row, first)[static_cast<std::size_t>(index.column())]);
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(schedulecolumns[static_cast<std::size_t>(section)]);
    return {};
}

}  // namespace torvika
