#include "halfwidthdigits.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace torvika {

namespace {

class HalfWidthDigits : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::InputMethod) return QObject::eventFilter(watched, event);
        const auto* typed = static_cast<QInputMethodEvent*>(event);
        QString digits = typed->commitString();
        for (QChar& c : digits)
            if (c >= u'０' && c <= u'９') c = QChar(u'0' + (c.unicode() - u'０'));
        if (digits == typed->commitString()) return false;
        QInputMethodEvent halfwidth(typed->preeditString(), typed->attributes());
        halfwidth.setCommitString(digits, typed->replacementStart(), typed->replacementLength());
        QCoreApplication::sendEvent(watched, &halfwidth);
        return true;
    }
};

}  // namespace

void takefullwidthdigits(QWidget* box) { box->installEventFilter(new HalfWidthDigits(box)); }

}  // namespace torvika
