/*
 * Rewrites each input-method commit into its NFKC compatibility form, so that full-width digits
 * reach the watched box as ASCII ones: a copy of the event carrying the new text is sent on, and
 * the original is swallowed.
 */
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
        // Their compatibility form is the ASCII one.
        const QString digits = typed->commitString().normalized(QString::NormalizationForm_KC);
        // Commits that normalizing leaves unchanged pass through untouched; so does the resent
        // copy, which keeps it from being rewritten again.
        if (digits == typed->commitString()) return false;
        QInputMethodEvent halfwidth(typed->preeditString(), typed->attributes());
        halfwidth.setCommitString(digits, typed->replacementStart(), typed->replacementLength());
        QCoreApplication::sendEvent(watched, &halfwidth);
        return true;
    }
};

}  // namespace

// The filter is the box's child, so it goes when the box goes.
void takefullwidthdigits(QWidget* box) { box->installEventFilter(new HalfWidthDigits(box)); }

}  // namespace torvika
