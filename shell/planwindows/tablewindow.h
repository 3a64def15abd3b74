#pragma once

#include <optional>
#include <string>

#include "planwindow.h"

class QLabel;
class QPushButton;

namespace torvika {

class RowTable;

// A plan window whose form of the plan is a table of figures: the plan's
// inputs in a line above it, and CSV保存 (also Ctrl+S) to save the table as
// "{title}.csv". Empty, with the reason, while there is no plan.
class TableWindow : public PlanWindow {
public:
    // The window is named by its title, as a screen reader names its table;
    // the table itself by tablename.
    TableWindow(QWidget* parent, const QString& title, const QString& tablename);

    RowTable* table() const { return view; }

protected:
    void showEvent(QShowEvent* event) override;
    // The line above the table and the save button, for the plan or for the
    // lack of one.
    void showsummary(const std::optional<Plan>& plan);
    // The table's bytes as CSV.
    virtual std::string csv() const = 0;

    QLabel* summary;
    QPushButton* save;
    RowTable* view;

private:
    void savecsv();
};

}  // namespace torvika
