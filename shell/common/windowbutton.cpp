#include "windowbutton.h"

#include "spoken.h"

namespace torvika {

QPushButton* windowbutton(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(spoken(caption));
    b->setAutoDefault(true);
    return b;
}

}  // namespace torvika
