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

void savefile(QWidget* parent, const QString& title, const QString& suggested,
              const QString& filter, const std::string& bytes) {
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()) &&
        file.commit())
        return;
    const QString reason = file.errorString();
    file.cancelWriting();
    showmessage(parent, u"%1 を保存できませんでした\n%2"_s.arg(QFileInfo(path).fileName(), reason));
}

QString spoken(QString caption) { return caption.remove(u'&'); }

}  // namespace torvika
