#include "quotedocument.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

constexpr qreal titlesize = 18;
constexpr qreal bodysize = 10.5;
constexpr qreal customersize = 14;
constexpr qreal notesize = 9;
const QColor rule(0x80, 0x80, 0x80);
const QColor headershade(0xe8, 0xe8, 0xe8);

QTextCharFormat textformat(const QString& family, qreal points, bool bold = false) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat blockformat(Qt::Alignment alignment, qreal below = 0) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setBottomMargin(below);
    return format;
}

// Thin ruled cells, as on a printed form.
QTextTableFormat ruledtable(const QList<QTextLength>& widths, qreal padding) {
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(widths);
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(rule);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(padding);
    return format;
}

void writecell(QTextTable* table, int row, int column, const QString& text,
               const QTextCharFormat& format, Qt::Alignment alignment) {
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setBlockFormat(blockformat(alignment));
    // An empty cell would keep the document's larger type and make its row
    // taller than the others.
    if (text.isEmpty()) cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
}

void shadecell(QTextTable* table, int row, int column) {
    QTextTableCellFormat format = table->cellAt(row, column).format().toTableCellFormat();
    format.setBackground(headershade);
    table->cellAt(row, column).setFormat(format);
}

// Who the quote is for on the left, who it is from and its dates on the
// right, as a Japanese form sets them.
void writeheading(QTextCursor& cursor, const QString& title, const QuoteContent& content,
                  const QString& family) {
    cursor.setBlockFormat(blockformat(Qt::AlignHCenter, 12));
    cursor.insertText(title, textformat(family, titlesize, true));
    const auto paragraph = [&](const QString& text, Qt::Alignment alignment, qreal points) {
        if (text.isEmpty()) return;
        cursor.insertBlock(blockformat(alignment, 4));
        cursor.insertText(text, textformat(family, points));
    };
    paragraph(content.customer, Qt::AlignLeft, customersize);
    for (const QString& line : content.from) paragraph(line, Qt::AlignRight, bodysize);
    for (const QString& line : content.dates) paragraph(line, Qt::AlignRight, bodysize);
    paragraph(content.product, Qt::AlignLeft, bodysize);
}

// Caption, figure and unit, the figures right-aligned under one another; a
// text takes the figure's and the unit's cells, a sentence the whole line.
// The captions take their share of the width, in text of the size given.
void writeconditions(QTextCursor& cursor, const std::vector<QuoteLine>& lines,
                     const QString& family, qreal captionshare, qreal points) {
    const QList<QTextLength> widths = {
        QTextLength(QTextLength::PercentageLength, captionshare),
        QTextLength(QTextLength::PercentageLength, 90 - captionshare),
        QTextLength(QTextLength::PercentageLength, 10)};
    QTextTable* table =
        cursor.insertTable(static_cast<int>(lines.size()), 3, ruledtable(widths, 4));
    const QTextCharFormat text = textformat(family, points);
    for (int row = 0; row < table->rows(); ++row) {
        const QuoteLine& line = lines[static_cast<std::size_t>(row)];
        if (line.caption.isEmpty()) {
            table->mergeCells(row, 0, 1, 3);
            writecell(table, row, 0, line.value, textformat(family, notesize), Qt::AlignLeft);
            continue;
        }
        writecell(table, row, 0, line.caption, text, Qt::AlignLeft);
        shadecell(table, row, 0);
        if (line.unit.isEmpty()) {
            table->mergeCells(row, 1, 1, 2);
            writecell(table, row, 1, line.value, text, Qt::AlignLeft);
        } else {
            writecell(table, row, 1, line.value, text, Qt::AlignRight);
            writecell(table, row, 2, line.unit, text, Qt::AlignLeft);
        }
    }
    cursor.movePosition(QTextCursor::End);
}

}  // namespace

std::unique_ptr<QTextDocument> quotedocument(const QuoteContent& content, const QString& family) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(family));
    // A margin on every page keeps the glyphs of a line that starts a page
    // clear of the page above, where the tops of their strokes would show.
    document->setDocumentMargin(4);
    QTextCursor cursor(document.get());
    writeheading(cursor, u"お支払いのご案内"_s, content, family);
    cursor.insertBlock(blockformat(Qt::AlignLeft));
    writeconditions(cursor, content.conditions, family, 58, bodysize);
    return document;
}

// The captions shaded down the left, the plans' figures right-aligned in
// equal columns beside them.
std::unique_ptr<QTextDocument> comparisondocument(const QString& title, const QuoteContent& content,
                                                  const QString& family) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(family));
    document->setDocumentMargin(4);
    QTextCursor cursor(document.get());
    writeheading(cursor, title, content, family);
    cursor.insertBlock(blockformat(Qt::AlignLeft));
    const QuoteTable& table = content.table;
    const auto columns = static_cast<int>(table.headers.size());
    // Room for a 支払期間 on one line under four plans.
    constexpr qreal captionshare = 16;
    const qreal planshare = (100 - captionshare) / std::max(1, columns - 1);
    QList<QTextLength> widths = {QTextLength(QTextLength::PercentageLength, captionshare)};
    for (int column = 1; column < columns; ++column)
        widths << QTextLength(QTextLength::PercentageLength, planshare);
    QTextTable* grid =
        cursor.insertTable(static_cast<int>(table.rows.size()) + 1, columns, ruledtable(widths, 3));
    const QTextCharFormat text = textformat(family, notesize);
    for (int column = 0; column < columns; ++column) {
        writecell(grid, 0, column, table.headers[column], textformat(family, notesize, true),
                  Qt::AlignHCenter);
        shadecell(grid, 0, column);
    }
    for (int row = 1; row < grid->rows(); ++row) {
        const QStringList& cells = table.rows[static_cast<std::size_t>(row - 1)];
        writecell(grid, row, 0, cells.value(0), text, Qt::AlignLeft);
        shadecell(grid, row, 0);
        for (int column = 1; column < columns; ++column)
            writecell(grid, row, column, cells.value(column), text, Qt::AlignRight);
    }
    // 備考 under the plans, its caption in line with theirs.
    if (!content.conditions.empty()) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(blockformat(Qt::AlignLeft));
        writeconditions(cursor, content.conditions, family, captionshare, notesize);
    }
    return document;
}

}  // namespace torvika
