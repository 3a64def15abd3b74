#pragma once

#include <vector>

#include "columnmodel.h"
#include "schedule.h"

namespace torvika {

// The お支払い予定表 as a table: one row per payment, dated from the first
// payment's month.
class ScheduleModel : public ColumnModel {
public:
    explicit ScheduleModel(QObject* parent);

    void setschedule(std::vector<ScheduleRow> rows, YearMonth first);
    void setfirstmonth(YearMonth first);
    const std::vector<ScheduleRow>& schedule() const { return payments; }
    YearMonth firstmonth() const { return first; }

private:
    std::size_t rows() const override { return payments.size(); }
    std::string cell(std::size_t row, std::size_t column) const override;

    std::vector<ScheduleRow> payments;
    YearMonth first{};
};

// The 合計 line under the お支払い予定表, as a table of one row whose cells
// are empty while there is no schedule.
class ScheduleTotalsModel : public ColumnModel {
public:
    explicit ScheduleTotalsModel(QObject* parent);

    void settotals(const std::vector<ScheduleRow>& schedule);

private:
    std::size_t rows() const override { return 1; }
    std::string cell(std::size_t row, std::size_t column) const override;
    bool readsleft(std::size_t row, std::size_t column) const override;

    std::array<std::string, 9> totals;
};

}  // namespace torvika
