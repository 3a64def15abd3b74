#pragma once

#include <vector>

#include "columnmodel.h"
#include "quicktable.h"

namespace torvika {

// The 回数別早見表 as a table: one row per payment count.
class QuickModel : public ColumnModel {
public:
    explicit QuickModel(QObject* parent);

    void settable(std::vector<QuickRow> rows);
    const std::vector<QuickRow>& table() const { return quickrows; }
    // The row of a payment count; -1 when the table has none.
    int rowof(int count) const;

private:
    std::size_t rows() const override { return quickrows.size(); }
    std::string cell(std::size_t row, std::size_t column) const override;
    bool readsleft(std::size_t row, std::size_t column) const override;

    std::vector<QuickRow> quickrows;
};

}  // namespace torvika
