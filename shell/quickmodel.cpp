/*
 * Holds the rows of the 回数別早見表 together with the input they were made from, and writes each cell
 * only when a view asks for it, by handing the row, that input and the column to quickcell in its
 * shown form. settable swaps both under one model reset, so views reload every row and header at
 * once; rowof lets callers map a payment count back to a row.
 */
#include "quickmodel.h"

#include <algorithm>

#include "quickcells.h"

namespace torvika {

// Rows and input change inside the same reset, because a refused row's reason is worded from the
// input as well as from the row.
void QuickModel::settable(std::vector<QuickRow> table, const PlanInput& from) {
    beginResetModel();
    rows = std::move(table);
    input = from;
    endResetModel();
}

// A plain scan from the top: with a duplicated count the first row wins, and an empty table or an
// absent count gives -1.
int QuickModel::rowof(int count) const {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [count](const QuickRow& r) { return r.count == count; });
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

int QuickModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int QuickModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(quickheaders.size());
}

// Figures are right-aligned as on the sheet; the reason a count is refused
// reads from the left across the row.
QVariant QuickModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QuickRow& row = rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        // Column 0 holds the count even in a refused row, so only the reason and the empty cells
        // after it turn left.
        const bool reason = index.column() > 0 && std::holds_alternative<Rejection>(row.result);
        return QVariant::fromValue((reason ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(
        quickcell(row, input, static_cast<std::size_t>(index.column()), CellForm::shown));
}

QVariant QuickModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows carry no header of their own; only the eleven column captions answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(quickheaders[static_cast<std::size_t>(section)]);
    return {};
}

}  // namespace torvika
