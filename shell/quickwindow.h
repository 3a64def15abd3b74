#pragma once

#include <optional>

#include "plan.h"
#include "sidewindow.h"

class QLabel;
class QPushButton;

namespace torvika {

class FeeChart;
class QuickModel;
class RowTable;

// The window 回数別早見表: the plan on the sheet made again for each payment
// count shops quote, side by side with its 実質年率, and the fee of each
// count as a chart. Empty, with the reason, while there is no plan.
class QuickWindow : public SideWindow {
    Q_OBJECT

public:
    explicit QuickWindow(QWidget* parent);

    void showplan(const std::optional<Plan>& plan, Settings settings);
    RowTable* table() const { return view; }

signals:
    // The user chose a row to calculate with: Enter or a double click.
    void countpicked(int count);

private:
    void fitcolumns();
    int tablewidth() const;
    void pick(const QModelIndex& index);
    void savecsv();

    QLabel* summary;
    QPushButton* save;
    RowTable* view;
    QuickModel* model;
    FeeChart* chart;
};

}  // namespace torvika
