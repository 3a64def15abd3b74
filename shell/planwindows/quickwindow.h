#pragma once

#include <optional>

#include "tablewindow.h"

namespace torvika {

class FeeChart;
class QuickModel;

// The window 回数別早見表: the plan on the sheet made again for each payment
// count shops quote, side by side with its 実質年率, and the fee of each
// count as a chart. Empty, with the reason, while there is no plan. A row
// chosen with Enter or a double click becomes the count on the sheet, or
// says in full why the plan refuses that count. A click on a point of the
// chart selects the row of its count.
class QuickWindow : public TableWindow {
public:
    explicit QuickWindow(QWidget* parent);

    void follow(const PlanState& state) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showplan(const std::optional<Plan>& plan, Settings settings);
    // Selects the row of a count, and scrolls it into view.
    void selectcount(int count);
    void fitcolumns();
    int tablewidth() const;
    void pick(const QModelIndex& index);
    std::string csv() const override;

    QuickModel* model;
    FeeChart* chart;
    std::optional<Plan> shown;
    Settings shownsettings;
};

}  // namespace torvika
