#include "windowbutton.h"

#include <QEvent>

#include "spoken.h"

namespace torvika {

namespace {

// A double click is one press of the button: its second click would adopt an
// answer again, past what 元に戻す takes back, or land on the button that took
// the place of one just removed.
class OneClick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QPushButton* windowbutton(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(spoken(caption));
    b->setAutoDefault(true);
    b->installEventFilter(new OneClick(b));
    return b;
}

}  // namespace torvika
