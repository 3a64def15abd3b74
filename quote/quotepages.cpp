#include "quotepages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include "quotedocument.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

constexpr qreal footerinches = 0.4;
constexpr qreal footersize = 9;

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

// The document is laid out for the device, whose pixels are much finer than
// the screen's, on pages short of the footer band; each page of it is then
// painted and numbered over the whole document.
int paintquote(const QuoteContent& content, const QString& family, QPagedPaintDevice& device) {
    const auto document = quotedocument(content, family);
    document->documentLayout()->setPaintDevice(&device);
    const qreal footer = footerinches * device.logicalDpiY();
    document->setPageSize(QSizeF(device.width(), device.height() - footer));
    const int pages = document->pageCount();

    QPainter painter(&device);
    QFont numbers(family);
    numbers.setPointSizeF(footersize);
    painter.setFont(QFont(numbers, &device));
    const QRectF band(0, device.height() - footer, device.width(), footer);
    for (int index = 0; index < pages; ++index) {
        if (index > 0) device.newPage();
        paintpage(painter, *document, index);
        painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                         u"%1 / %2"_s.arg(index + 1).arg(pages));
    }
    return pages;
}

}  // namespace torvika
