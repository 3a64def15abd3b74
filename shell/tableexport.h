#pragma once

#include <QTableView>
#include <string>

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

// Asks where to save, suggesting a name, then writes the bytes through a
// temporary file that is flushed to the disk and renamed into place, so an
// existing file is either replaced whole or left as it was. A failure is
// shown with the system's text.
void savefile(QWidget* parent, const QString& title, const QString& suggested,
              const QString& filter, const std::string& bytes);

// A caption as a screen reader should say it: without the access-key marker.
QString spoken(QString caption);

}  // namespace torvika
