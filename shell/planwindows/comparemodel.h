#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "comparison.h"

namespace torvika {

// The 比較表 as a table: the captions down the side, a column per plan, each
// figure with its difference from 案1 beside it, and under them an empty row
// where the window puts each plan's buttons.
class CompareModel : public QAbstractTableModel {
public:
    explicit CompareModel(QObject* parent);

    void setrows(std::vector<ComparisonRow> rows, int plans);
    const std::vector<ComparisonRow>& table() const { return comparison; }
    int buttonrow() const { return static_cast<int>(comparison.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ComparisonRow> comparison;
    int plans = 0;
};

}  // namespace torvika
