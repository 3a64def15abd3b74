#include "tablepages.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace torvika {

namespace {

constexpr qreal titlesize = 10.5;
constexpr qreal tablesize = 9;
// Every row has room for a line of 12-point text, the 9-point figures at its
// top: the height the schedule's rows have always had on paper, so that a
// schedule fills as many pages as it did.
constexpr qreal rowsize = 12;
const QColor rule(0x80, 0x80, 0x80);
const QColor headershade(0xe8, 0xe8, 0xe8);

QFont sized(const QString& family, qreal points, bool bold, const QPaintDevice& device) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFont(font, &device);
}

// In whole pixels of the device, as a laid-out line of text takes them.
qreal lineheight(const QFont& font, const QPaintDevice& device) {
    return std::ceil(QFontMetricsF(font, &device).height());
}

// Rows measured between two questions whether to go on: about a hundredth
// of a second's work, so that the windows can repaint smoothly meanwhile.
constexpr std::size_t slicerows = 1000;

// Each column's widest text, its header's included; nothing when going stops
// the measuring.
std::optional<std::vector<qreal>> textwidths(const QuoteTable& table, const QFont& header,
                                             const QFont& cell, const QPaintDevice& device,
                                             const std::function<bool()>& going) {
    const auto count = static_cast<qsizetype>(table.headers.size());
    const QFontMetricsF headermetrics(header, &device);
    const QFontMetricsF cellmetrics(cell, &device);
    std::vector<qreal> widths;
    for (const QString& text : table.headers)
        widths.push_back(headermetrics.horizontalAdvance(text));
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        if (index > 0 && index % slicerows == 0 && !going()) return std::nullopt;
        const QStringList& row = table.rows[index];
        for (qsizetype column = 0; column < count && column < row.size(); ++column)
            widths[column] = std::max(widths[column], cellmetrics.horizontalAdvance(row[column]));
    }
    return widths;
}

// How many rows of the given pitch fit in the height.
int rowsin(qreal height, qreal pitch) {
    return std::max(1, static_cast<int>(std::floor(height / pitch)));
}

}  // namespace

// Sizes are in pixels of a 96-dpi screen, scaled to the device: a margin of
// 4 round the page, rules 1 wide, 2 of padding round each cell's text.
TablePages::TablePages(const QuoteTable& table, const QString& family, const QPaintDevice& device,
                       QSizeF page)
    : table(table),
      device(device),
      title(sized(family, titlesize, true, device)),
      header(sized(family, tablesize, true, device)),
      cell(sized(family, tablesize, false, device)),
      unit(device.logicalDpiY() / 96.0),
      margin(4 * unit),
      padding(2 * unit),
      left(margin + unit),
      width(page.width() - 2 * margin - 2 * unit),
      // The title's line and a little space above the table's top rule.
      titleheight(lineheight(title, device) + unit),
      headerheight(lineheight(header, device) + 2 * padding),
      rowheight(lineheight(sized(family, rowsize, false, device), device) + 2 * padding) {
    // A row fits when its lower rule ends clear of the margin at the foot.
    const qreal bottom = page.height() - margin - 2 * unit;
    const qreal pitch = rowheight + unit;
    firstrows = rowsin(bottom - pagetop(0) - 2 * unit - headerheight, pitch);
    laterrows = rowsin(bottom - pagetop(1) - 2 * unit - headerheight, pitch);
}

// Every column is as wide as its widest text, and the width left over is
// shared equally among them, so that the table spans the page. A table whose
// texts are wider than the page (amounts of a trillion yen and more) is set in
// smaller type until it fits, so that no figure runs off the paper; its rows
// keep their height.
bool TablePages::fitcolumns(const std::function<bool()>& going) {
    const auto measured = textwidths(table, header, cell, device, going);
    if (!measured) return false;
    columns = *measured;
    const auto count = static_cast<qsizetype>(table.headers.size());
    const qreal rulesandpadding = count * 2 * padding + (count + 1) * unit;
    const auto textwidth = [this] { return std::accumulate(columns.begin(), columns.end(), 0.0); };
    if (textwidth() + rulesandpadding > width) {
        // At the device's resolution text widths follow the type size in
        // proportion, so the widths measured once serve the smaller size:
        // measuring every cell again would add to the wait before the first
        // page.
        const qreal fitting = tablesize * (width - rulesandpadding) / textwidth();
        const qreal points = std::max(1.0, std::floor(fitting * 2) / 2);
        header = sized(header.family(), points, true, device);
        cell = sized(cell.family(), points, false, device);
        for (qreal& column : columns) column *= points / tablesize;
    }
    const qreal used = textwidth() + rulesandpadding;
    const qreal share = std::max(0.0, width - used) / count;
    for (qreal& column : columns) column += 2 * padding + share;
    width = std::max(width, used);
    return true;
}

int TablePages::count() const {
    const auto rows = static_cast<int>(table.rows.size());
    if (rows <= firstrows) return 1;
    return 1 + (rows - firstrows + laterrows - 1) / laterrows;
}

// Where the table's top rule starts: below the title on the first page.
qreal TablePages::pagetop(int index) const {
    return margin + (index == 0 ? titleheight : 1.5 * unit);
}

int TablePages::firstrow(int index) const {
    return index == 0 ? 0 : firstrows + (index - 1) * laterrows;
}

int TablePages::rowsonpage(int index) const {
    const int remaining = static_cast<int>(table.rows.size()) - firstrow(index);
    return std::clamp(remaining, 0, index == 0 ? firstrows : laterrows);
}

void TablePages::paint(QPainter& painter, int index) const {
    if (index == 0) {
        painter.setFont(title);
        painter.drawText(QRectF(margin, margin, width, titleheight), Qt::AlignLeft | Qt::AlignTop,
                         table.title);
    }
    const qreal top = pagetop(index);
    painter.fillRect(QRectF(left, top + unit, width, headerheight), headershade);
    paintrow(painter, top + unit, table.headers, header, Qt::AlignHCenter);
    const int first = firstrow(index);
    const int rows = rowsonpage(index);
    qreal y = top + 2 * unit + headerheight;
    for (int row = first; row < first + rows; ++row) {
        paintrow(painter, y, table.rows[static_cast<std::size_t>(row)], cell, Qt::AlignRight);
        y += rowheight + unit;
    }
    paintrules(painter, top, rows);
}

// The texts at the top of their cells, each within its padding.
void TablePages::paintrow(QPainter& painter, qreal top, const QStringList& cells, const QFont& font,
                          Qt::Alignment alignment) const {
    painter.setFont(font);
    qreal x = left + unit;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (static_cast<qsizetype>(column) < cells.size() && !cells[column].isEmpty())
            painter.drawText(
                QRectF(x + padding, top + padding, columns[column] - 2 * padding, rowheight),
                alignment | Qt::AlignTop, cells[column]);
        x += columns[column] + unit;
    }
}

// One rule between neighbouring cells and round the table, as thin as the
// rules of the conditions on the first page.
void TablePages::paintrules(QPainter& painter, qreal top, int rows) const {
    const qreal below = top + unit + headerheight;
    const qreal bottom = below + unit + rows * (rowheight + unit);
    painter.fillRect(QRectF(left, top, width, unit), rule);
    for (int row = 0; row <= rows; ++row)
        painter.fillRect(QRectF(left, below + row * (rowheight + unit), width, unit), rule);
    qreal x = left;
    painter.fillRect(QRectF(x, top, unit, bottom - top), rule);
    for (const qreal column : columns) {
        x += unit + column;
        painter.fillRect(QRectF(x, top, unit, bottom - top), rule);
    }
}

}  // namespace torvika
