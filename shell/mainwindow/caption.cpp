/*
 * Makes a left-aligned label at a twip position, centred vertically in the shared label height and
 * as wide as its text.
 */
#include "caption.h"

#include <QLabel>

#include "twips.h"

namespace torvika {

QLabel* caption(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(label, x, y, 0, labelheight);
    // place is given width zero; the width then comes from the text.
    label->resize(label->sizeHint().width(), label->height());
    return label;
}

}  // namespace torvika
