#pragma once

#include <array>

#include "quicktable.h"
#include "tablecolumn.h"

namespace torvika {

// The columns of the 回数別早見表, in the order shown. A count the plan
// rejects says why, in few words, in its first figure and leaves the others
// empty. Percentages carry no sign in their cells, so the CSV holds numbers a
// spreadsheet can sum.
extern const std::array<TableColumn<QuickRow>, 11> quickcolumns;

}  // namespace torvika
