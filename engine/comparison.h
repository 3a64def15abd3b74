#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "plan.h"
#include "tablecolumn.h"

namespace torvika {

// The 比較表 sets up to four plans side by side.
inline constexpr std::size_t maxcompared = 4;

// One plan's figure in a row of the comparison: as the sheet and the quote
// show it, as a spreadsheet reads it, and, for every plan after the first,
// how far it lies from the first plan's figure, signed and written the same
// way (「+12,345」, 「−0.52」 with a minus sign). Texts, figures the plan does
// not have and figures equal as shown have no difference.
struct ComparedFigure {
    std::string shown;
    std::string plain;
    std::string difference;
};

// The figure with its difference beside it, as the window and the paper
// show it: 「312,000 (+12,000)」.
std::string withdifference(const ComparedFigure& figure);

// A row of the comparison: its caption and one figure per plan, in the order
// the plans were added.
struct ComparisonRow {
    const char* caption;
    std::vector<ComparedFigure> figures;
};

// The caption of the row of the share of income, which paper carries only
// when the customer's income is asked for.
inline constexpr char payratiocaption[] = "平均支払い割合";

// The 17 rows for the plans (1 to maxcompared).
std::vector<ComparisonRow> comparisonrows(std::span<const Plan> plans);

// The comparison's columns: the captions, then 案1…案4, each figure shown
// with its difference as the window and the paper show it, and plain for a
// spreadsheet.
extern const std::array<TableColumn<ComparisonRow>, maxcompared + 1> comparisoncolumns;

// The columns a table of these rows takes: the captions and one per plan.
std::span<const TableColumn<ComparisonRow>> comparisoncolumnsfor(
    const std::vector<ComparisonRow>& rows);

}  // namespace torvika
