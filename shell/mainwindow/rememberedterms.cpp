/*
 * Reads and writes the payment terms under terms/ keys in QSettings. Reading lays each stored
 * value over the terms passed in and keeps the caller's value for any that is missing, unreadable
 * or out of range. Writing stores only the values that differ from those last written and reports
 * whether the write reached the configuration.
 */
#include "rememberedterms.h"

#include <QSettings>

#include "configfile.h"
#include "storedint.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

const QString payday = u"terms/payday"_s;
const QString bonusrule = u"terms/bonusrule"_s;
const QString bonusmonth1 = u"terms/bonusmonth1"_s;
const QString bonusmonth2 = u"terms/bonusmonth2"_s;
const QString monthstofirst = u"terms/monthstofirst"_s;

const QString everysixth = u"everysixth"_s;
const QString chosenmonths = u"chosenmonths"_s;

// The rule is stored as one of two words; a value that is not a string, or any other word, leaves
// kept.
BonusRule readrule(const QSettings& settings, BonusRule kept) {
    const QVariant value = settings.value(bonusrule);
    if (value.typeId() != QMetaType::QString) return kept;
    if (value.toString() == everysixth) return BonusRule::everysixth;
    if (value.toString() == chosenmonths) return BonusRule::chosenmonths;
    return kept;
}

}  // namespace

PaymentTerms rememberedterms(PaymentTerms terms) {
    if (!configreadable()) return terms;
    const QSettings settings;
    terms.payday = storedint(settings, payday, 1, 31, terms.payday);
    terms.bonusrule = readrule(settings, terms.bonusrule);
    terms.bonusmonths[0] = storedint(settings, bonusmonth1, 1, 12, terms.bonusmonths[0]);
    // Unlike the first month, whose range starts at 1, the second month's range starts at nomonth.
    terms.bonusmonths[1] = storedint(settings, bonusmonth2, nomonth, 12, terms.bonusmonths[1]);
    terms.monthstofirst =
        storedint(settings, monthstofirst, earliestfirst, latestfirst, terms.monthstofirst);
    return terms;
}

// QSettings merges the values set into the file as it is on the disk, so
// another window's change to the other terms stays.
bool rememberterms(const PaymentTerms& terms, const PaymentTerms& was) {
    if (!configwritable()) return false;
    QSettings settings;
    if (terms.payday != was.payday) settings.setValue(payday, terms.payday);
    // The rule and both months are written together whenever any of them changes, so the stored
    // rule is not paired with months kept from before.
    if (terms.bonusrule != was.bonusrule || terms.bonusmonths != was.bonusmonths) {
        settings.setValue(bonusrule,
                          terms.bonusrule == BonusRule::everysixth ? everysixth : chosenmonths);
        settings.setValue(bonusmonth1, terms.bonusmonths[0]);
        settings.setValue(bonusmonth2, terms.bonusmonths[1]);
    }
    if (terms.monthstofirst != was.monthstofirst)
        settings.setValue(monthstofirst, terms.monthstofirst);
    return written(settings);
}

}  // namespace torvika
