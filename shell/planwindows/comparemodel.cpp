/*
 * Serves the comparison rows to a table view, with one row per figure caption, one trailing empty
 * row for buttons, and one column per plan. setrows replaces the rows and the plan count inside a
 * model reset, so attached views read everything again.
 */
#include "comparemodel.h"

namespace torvika {

CompareModel::CompareModel(QObject* parent) : QAbstractTableModel(parent) {}

void CompareModel::setrows(std::vector<ComparisonRow> rows, int count) {
    beginResetModel();
    comparison = std::move(rows);
    plans = count;
    endResetModel();
}

int CompareModel::rowCount(const QModelIndex& parent) const {
    // With no plans the table has no rows at all, not even the buttons' row.
    return parent.isValid() || plans == 0 ? 0 : buttonrow() + 1;
}

int CompareModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : plans;
}

QVariant CompareModel::data(const QModelIndex& index, int role) const {
    // The buttons' row has no data; the window covers its cells with widgets.
    if (!index.isValid() || index.row() >= buttonrow()) return {};
    const ComparisonRow& row = comparison[static_cast<std::size_t>(index.row())];
    // The captions' column stands in the vertical header.
    if (role == Qt::DisplayRole)
        return QString::fromStdString(
            comparisoncolumns[static_cast<std::size_t>(index.column()) + 1].shown(row));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return QString::fromUtf8(comparisoncolumns[static_cast<std::size_t>(section) + 1].header);
    // The buttons' row gets an empty header.
    if (section < buttonrow())
        return QString::fromUtf8(comparison[static_cast<std::size_t>(section)].caption);
    return QString();
}

}  // namespace torvika
