#pragma once

#include <QTableView>

namespace torvika {

// A row of figures kept in view under a table however far the table
// scrolls: a view of its own, one row high, whose columns stay as wide as
// the table's and move with them when the table scrolls sideways. It takes
// neither the keyboard nor a selection, so the table's copy and save never
// see it.
class FooterRow : public QTableView {
public:
    // Shows the first row of model under table.
    FooterRow(QTableView* table, QAbstractItemModel* model);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followwidths();

    QTableView* table;
    QWidget* tableport;  // the table's viewport, whose size this row follows
};

}  // namespace torvika
