#include "rememberedfields.h"

#include <QSettings>

#include "configwrite.h"
#include "storedint.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

const QString shopkey = u"quote/shop"_s;
const QString staffkey = u"quote/staff"_s;
const QString validdayskey = u"quote/validdays"_s;

// A name on one line, no longer than the field takes; a hand-edited file may
// hold a list, a line break or a whole page instead.
QString namevalue(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) return {};
    const QString name = value.toString();
    return name == oneline(name) && name.size() <= maxnamelength ? name : QString();
}

}  // namespace

QuoteFields rememberedfields() {
    const QSettings settings;
    QuoteFields fields;
    fields.shop = namevalue(settings, shopkey);
    fields.staff = namevalue(settings, staffkey);
    fields.validdays = storedint(settings, validdayskey, 0, maxvaliddays, fields.validdays);
    return fields;
}

bool rememberfields(const QuoteFields& fields) {
    QSettings settings;
    settings.setValue(shopkey, fields.shop);
    settings.setValue(staffkey, fields.staff);
    settings.setValue(validdayskey, fields.validdays);
    return written(settings);
}

}  // namespace torvika
