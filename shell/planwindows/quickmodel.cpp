/*
 * Serves the rows of the quick table through ColumnModel, with quickcolumns giving each column's
 * text for a row. settable resets the model whole, and each cell and read-left flag is worked out
 * from the stored rows when it is asked for.
 */
#include "quickmodel.h"

#include <algorithm>

#include "quickcells.h"

namespace torvika {

QuickModel::QuickModel(QObject* parent) : ColumnModel(quickcolumns, parent) {}

void QuickModel::settable(std::vector<QuickRow> table) {
    beginResetModel();
    quickrows = std::move(table);
    endResetModel();
}

int QuickModel::rowof(int count) const {
    const auto row = std::find_if(quickrows.begin(), quickrows.end(),
                                  [count](const QuickRow& r) { return r.count == count; });
    // The first row with the count is taken.
    return row == quickrows.end() ? -1 : static_cast<int>(row - quickrows.begin());
}

std::string QuickModel::cell(std::size_t row, std::size_t column) const {
    return quickcolumns[column].shown(quickrows[row]);
}

// The reason a count is refused reads from the left across the row.
bool QuickModel::readsleft(std::size_t row, std::size_t column) const {
    // Column 0, the count, keeps its own alignment.
    return column > 0 && std::holds_alternative<Rejection>(quickrows[row].result);
}

}  // namespace torvika
