#pragma once

#include <QTableView>

namespace torvika {

// A table of figures that copies whole rows: Ctrl+C puts the selected rows,
// under the header row, on the clipboard as tab-separated lines, ready to
// paste into a spreadsheet or a mail.
class RowTable : public QTableView {
public:
    explicit RowTable(QWidget* parent);
    QString selectedrowstext() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace torvika
