#include "footerrow.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace torvika {

FooterRow::FooterRow(QTableView* above, QAbstractItemModel* model)
    : QTableView(above->parentWidget()), table(above), tableport(above->viewport()) {
    setModel(model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    const int rowheight = table->verticalHeader()->defaultSectionSize();
    verticalHeader()->setDefaultSectionSize(rowheight);
    setFixedHeight(rowheight + 2 * frameWidth());
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &FooterRow::followwidths);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
    // Dragged along or wheeled sideways, the row would scroll away from the
    // columns it sums: the table scrolls with it, and the row stays where the
    // table can go.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        table->horizontalScrollBar()->setValue(value);
        horizontalScrollBar()->setValue(table->horizontalScrollBar()->value());
    });
    // Stretched to a wider view when its scroll bar goes, the table's columns
    // change without a word of each; the row follows once they have.
    tableport->installEventFilter(this);
}

// Compared by the pointer kept: the table, being destroyed, sends its
// viewport's last events when it is no table any more.
bool FooterRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == tableport)
        QMetaObject::invokeMethod(this, &FooterRow::followwidths, Qt::QueuedConnection);
    return QTableView::eventFilter(watched, event);
}

void FooterRow::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    followwidths();
}

// Each column as wide as the table's. The table's vertical scroll bar takes
// room this row has not; the last column takes it too, so that both scroll
// sideways over the same range.
void FooterRow::followwidths() {
    const QHeaderView* theirs = table->horizontalHeader();
    const int last = theirs->count() - 1;
    const int room = std::max(0, viewport()->width() - table->viewport()->width());
    for (int c = 0; c <= last; ++c)
        horizontalHeader()->resizeSection(c, theirs->sectionSize(c) + (c == last ? room : 0));
    horizontalScrollBar()->setValue(table->horizontalScrollBar()->value());
}

}  // namespace torvika
