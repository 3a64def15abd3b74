#include "figurebox.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace torvika {

FigureBox::FigureBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &FigureBox::fit);
}

// Down to a size too small to read, rather than a figure that reads as a
// smaller one.
void FigureBox::fit(const QString& text) {
    constexpr double smallest = 1;
    QFont font = parentWidget()->font();
    const int room = textroom();
    while (font.pointSizeF() > smallest && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    setFont(font);
}

// The width the text may take without scrolling: the contents inside the
// frame, less the text margins the box keeps on both sides and its cursor.
int FigureBox::textroom() const {
    constexpr int margins = 2 * 2, cursor = 1;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - margins - cursor;
}

}  // namespace torvika
