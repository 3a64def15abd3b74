#include "rowtable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <set>

namespace torvika {

RowTable::RowTable(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    // Whole rows are chosen, so Tab among the cells would move nothing the
    // user sees and never leave the table: it goes on to the window's other
    // controls instead.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Rows as high as a line of figures needs, so a screen shows many.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

QString RowTable::selectedrowstext() const {
    const QAbstractItemModel* m = model();
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.insert(index.row());
    QStringList cells;
    for (int c = 0; c < m->columnCount(); ++c)
        cells << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QString text = cells.join(u'\t') + u'\n';
    for (const int r : rows) {
        cells.clear();
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

void RowTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // With no row chosen, what the user copied before stays: a header
        // alone would put nothing of use in its place.
        if (!selectionModel()->selectedRows().isEmpty())
            QApplication::clipboard()->setText(selectedrowstext());
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace torvika
