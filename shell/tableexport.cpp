#include "tableexport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSaveFile>
#include <set>

#include "message.h"

namespace torvika {

using namespace Qt::StringLiterals;

RowTable::RowTable(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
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
        QApplication::clipboard()->setText(selectedrowstext());
        return;
    }
    QTableView::keyPressEvent(event);
}

// Unbuffered and written to the last byte: a buffered file that the system
// lets write only part of its bytes (a size limit) would be committed short
// without an error.
void savefile(QWidget* parent, const QString& title, const QString& suggested,
              const QString& filter, const std::string& bytes) {
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    if (path.isEmpty()) return;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (std::size_t done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    if (written && file.commit()) return;
    showmessage(parent, notsaved(QFileInfo(path).fileName(), file.errorString()));
}

QString spoken(QString caption) { return caption.remove(u'&'); }

}  // namespace torvika
