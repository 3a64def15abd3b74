#pragma once

#include <array>
#include <string>
#include <vector>

#include "quicktable.h"

namespace torvika {

// The columns of the 回数別早見表, in the order shown. Percentages carry no
// sign in their cells, so the CSV holds numbers a spreadsheet can sum.
extern const std::array<const char*, 11> quickheaders;

// How a cell is written: as the result sheet writes its figures (grouped
// yen, zero as the empty text), or in plain digits for a spreadsheet.
enum class CellForm { shown, plain };

// One cell (UTF-8) of a row of the table made from input. A count the plan
// rejects says why in its first figure and leaves the others empty.
std::string quickcell(const QuickRow& row, const PlanInput& input, std::size_t column,
                      CellForm form);

// The table as CSV: the header line, then one line per count.
std::string quickcsv(const std::vector<QuickRow>& rows, const PlanInput& input);

}  // namespace torvika
