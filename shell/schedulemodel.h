#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "schedule.h"

namespace torvika {

// The お支払い予定表 as a table: one row per payment, cells rendered as the
// sheet renders amounts, only when a view asks for them, so a plan of 32,767
// payments costs nothing to show or scroll.
class ScheduleModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setschedule(std::vector<ScheduleRow> rows, YearMonth first);
    void setfirstmonth(YearMonth first);
    const std::vector<ScheduleRow>& schedule() const { return rows; }
    YearMonth firstmonth() const { return first; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ScheduleRow> rows;
    YearMonth first{};
};

}  // namespace torvika
