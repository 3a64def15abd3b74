#include "rememberedfields.h"

#include <QSettings>

#include "configfile.h"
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
    QuoteFields fields;
    if (!configreadable()) return fields;
    const QSettings settings;
    fields.shop = namevalue(settings, shopkey);
    fields.staff = namevalue(settings, staffkey);
    fields.validdays = storedint(settings, validdayskey, 0, maxvaliddays, fields.validdays);
    return fields;
}

bool rememberfields(const QuoteFields& fields, const QuoteFields& was) {
    if (!configwritable()) return false;
    QSettings settings;
    if (fields.shop != was.shop) settings.setValue(shopkey, fields.shop);
    if (fields.staff != was.staff) settings.setValue(staffkey, fields.staff);
    if (fields.validdays != was.validdays) settings.setValue(validdayskey, fields.validdays);
    return written(settings);
}

}  // namespace torvika
