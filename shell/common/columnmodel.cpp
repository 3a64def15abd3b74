/*
 * Answers a view from the subclass's row count and cell text: counts at the top level, header
 * names for horizontal sections, and cell text aligned right unless readsleft says left.
 */
#include "columnmodel.h"

namespace torvika {

int ColumnModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children, so the table stays flat.
    return parent.isValid() ? 0 : static_cast<int>(rows());
}

int ColumnModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers.size());
}

QVariant ColumnModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue((readsleft(row, column) ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(cell(row, column));
}

QVariant ColumnModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical sections and sections out of range get an empty answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return headers[section];
    return {};
}

bool ColumnModel::readsleft(std::size_t, std::size_t) const { return false; }

}  // namespace torvika
