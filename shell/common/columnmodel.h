#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <string>

#include "tablecolumn.h"

namespace torvika {

// A table described by its list of columns, as a model for a view: the
// headers from the list, and each cell written only when a view asks for it,
// so a plan of 32,767 payments costs nothing to show or scroll. Figures are
// right-aligned as on the sheet.
class ColumnModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    template <typename Row, std::size_t N>
    ColumnModel(const std::array<TableColumn<Row>, N>& columns, QObject* parent)
        : QAbstractTableModel(parent) {
        for (const TableColumn<Row>& column : columns) headers << QString::fromUtf8(column.header);
    }

    virtual std::size_t rows() const = 0;
    virtual std::string cell(std::size_t row, std::size_t column) const = 0;
    // A cell that reads as text from the left rather than as a figure.
    virtual bool readsleft(std::size_t row, std::size_t column) const;

private:
    QStringList headers;
};

}  // namespace torvika
