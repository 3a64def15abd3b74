#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <functional>
#include <vector>

#include "quotecontent.h"

namespace torvika {

// A quote's table laid out on pages of one size and painted a page at a
// time: every row one line high, the header row shaded at the top of every
// page, the title above it on the first. Laying it out measures each cell
// once; painting a page costs the same whichever page it is.
class TablePages {
public:
    // For the device's resolution, on pages of the given size in its pixels.
    // The rows are read from table, and measured on device, which must both
    // outlive this. Every row has the same height, so how many pages the
    // table takes is known before any text is measured.
    TablePages(const QuoteTable& table, const QString& family, const QPaintDevice& device,
               QSizeF page);

    int count() const;

    // Makes each column as wide as its widest text, once, before any page is
    // painted. Measuring every cell of a long schedule takes a while: going
    // is asked after each slice of rows, and answering false stops it, when
    // this returns false.
    bool fitcolumns(const std::function<bool()>& going);

    void paint(QPainter& painter, int index) const;

private:
    qreal pagetop(int index) const;
    int firstrow(int index) const;
    int rowsonpage(int index) const;
    void paintrow(QPainter& painter, qreal top, const QStringList& cells, const QFont& font,
                  Qt::Alignment alignment) const;
    void paintrules(QPainter& painter, qreal top, int rows) const;

    const QuoteTable& table;
    const QPaintDevice& device;
    QFont title;
    QFont header;
    QFont cell;
    qreal unit;  // a pixel of a 96-dpi screen, in the device's pixels
    qreal margin;
    qreal padding;
    qreal left;   // where the table's left rule starts
    qreal width;  // from the outer edge of one side's rule to the other's, once fitted
    qreal titleheight;
    qreal headerheight;  // the text and its padding, without the rules
    qreal rowheight;
    std::vector<qreal> columns;  // each column's width, padding included
    int firstrows;               // rows on the first page, below the title
    int laterrows;               // rows on every later page
};

}  // namespace torvika
