#include "quotepages.h"

#include <QAbstractTextDocumentLayout>
#include <QPageRanges>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <cmath>
#include <optional>
#include <utility>

#include "quotedocument.h"
#include "tablepages.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

constexpr qreal footerinches = 0.4;
constexpr qreal footersize = 9;

// The first block of a table cell, which a page break must leave beside the
// cell's caption: moved alone, it would leave the caption over an empty cell.
bool opensacell(const QTextBlock& block) {
    const QTextCursor cursor(block);
    const QTextTable* table = cursor.currentTable();
    return table && table->cellAt(cursor).firstCursorPosition().block() == block;
}

// A block of wrapped lines split by a page break is drawn whole on both pages,
// the lines beyond each page only clipped: in a PDF they stay text that a
// search or a copy finds twice. Such a block starts the next page instead,
// unless no page holds it or it opens its cell.
void keepblockswhole(QTextDocument& document) {
    const qreal page = document.pageSize().height();
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF place = layout->blockBoundingRect(block);
        const bool split = std::floor(place.top() / page) != std::floor(place.bottom() / page);
        if (!split || place.height() >= page || opensacell(block)) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

void paintpage(QPainter& painter, QTextDocument& document, int index) {
    const QSizeF page = document.pageSize();
    painter.save();
    painter.translate(0, -index * page.height());
    document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
    painter.restore();
}

}  // namespace

QString quotetitle() { return u"お支払いのご案内"_s; }

QPageLayout quotepagelayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 10),
                       QPageLayout::Millimeter);
}

// Both parts are laid out for the device, whose pixels are much finer than
// the screen's, on pages short of the footer band: the conditions as a
// document, which is short, and the table, which may run to hundreds of
// pages, in rows of fixed height that need no layout of the whole. Each page
// is then painted and numbered over the whole quote.
int paintquote(const QuoteContent& content, const QString& family, QPagedPaintDevice& device,
               const PageDone& pagedone) {
    const qreal footer = footerinches * device.logicalDpiY();
    const QSizeF page(device.width(), device.height() - footer);
    const auto document = quotedocument(content, family);
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(page);
    keepblockswhole(*document);
    const int opening = document->pageCount();
    std::optional<TablePages> table;
    if (!content.table.headers.isEmpty()) table.emplace(content.table, family, device, page);
    const int pages = opening + (table ? table->count() : 0);
    // Measuring the cells of a long schedule is the longest wait before the
    // first page, told as none of the pages done yet: whoever shows the
    // progress can show it and stop it from there.
    if (table && !table->fitcolumns([&] { return !pagedone || pagedone(0, pages); })) return 0;

    // The pages chosen in the print dialog, numbered as on the pages; none
    // chosen, all of them. A range past the last page starts no sheet.
    const QPageRanges chosen = device.pageRanges();
    if (!chosen.isEmpty() && chosen.firstPage() > pages) return 0;

    QPainter painter(&device);
    QFont numbers(family);
    numbers.setPointSizeF(footersize);
    numbers = QFont(numbers, &device);
    const QRectF band(0, page.height(), device.width(), footer);
    bool first = true;
    for (int index = 0; index < pages; ++index) {
        if (chosen.isEmpty() || chosen.contains(index + 1)) {
            if (!std::exchange(first, false)) device.newPage();
            if (index < opening)
                paintpage(painter, *document, index);
            else
                table->paint(painter, index - opening);
            painter.setFont(numbers);
            painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                             u"%1 / %2"_s.arg(index + 1).arg(pages));
        }
        if (pagedone && !pagedone(index + 1, pages)) return 0;
    }
    return pages;
}

}  // namespace torvika
