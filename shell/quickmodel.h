#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "quicktable.h"

namespace torvika {

// The 回数別早見表 as a table: one row per payment count, its cells written
// as the sheet writes the figures, when a view asks for them.
class QuickModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void settable(std::vector<QuickRow> rows, const PlanInput& input);
    const std::vector<QuickRow>& table() const { return rows; }
    const PlanInput& tableinput() const { return input; }
    // The row of a payment count; -1 when the table has none.
    int rowof(int count) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<QuickRow> rows;
    PlanInput input;
};

}  // namespace torvika
