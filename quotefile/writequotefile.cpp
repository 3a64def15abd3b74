/*
 * Builds the quote file written by quotefilebytes, the counterpart of readquotefile. One helper
 * per section turns its part of the SavedQuote into JSON under the words of quotefilekeys, the
 * same keys the reader looks up. A compared plan uses the same inputs, settings and terms helpers
 * as the quote's own plan. QJsonObject keeps its keys sorted, so the output lists them
 * alphabetically whatever order they are inserted in.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "quotefile.h"
#include "quotefilekeys.h"

namespace torvika {

using namespace Qt::StringLiterals;
namespace keys = quotefilekeys;

namespace {

QJsonObject inputsobject(const InputTexts& texts) {
    QJsonObject object;
    for (std::size_t i = 0; i < texts.size(); ++i)
        object.insert(keys::inputs[i], QString::fromStdString(texts[i]));
    return object;
}

// Settings a hand-edited settings file gave any value are kept as the
// methods the figures follow.
QJsonObject settingsobject(Settings settings) {
    // The enumeration's value indexes the key array, so both must keep the same order for
    // readmodes to map the word back.
    return {{u"ratemethod"_s, keys::ratemethods[static_cast<std::size_t>(feemethod(settings))]},
            {u"rounding"_s, keys::roundings[static_cast<std::size_t>(rounding(settings))]}};
}

QJsonObject termsobject(const PaymentTerms& terms) {
    const QDate contract(terms.contract.year, terms.contract.month, terms.contract.day);
    // ISO form gives the zero-padded yyyy-MM-dd that the reader's round-trip test requires.
    return {{u"contract"_s, contract.toString(Qt::ISODate)},
            {u"monthstofirst"_s, terms.monthstofirst},
            {u"payday"_s, terms.payday},
            {u"bonusrule"_s, keys::bonusrules[static_cast<std::size_t>(terms.bonusrule)]},
            {u"bonusmonths"_s, QJsonArray{terms.bonusmonths[0], terms.bonusmonths[1]}}};
}

QJsonObject fieldsobject(const QuoteFields& fields) {
    return {{u"customer"_s, fields.customer},
            {u"product"_s, fields.product},
            {u"shop"_s, fields.shop},
            {u"staff"_s, fields.staff},
            {u"validdays"_s, fields.validdays},
            {u"remarks"_s, QJsonArray::fromStringList(fields.remarks)},
            {u"showincome"_s, fields.showincome}};
}

QJsonObject resultsobject(const SheetTexts& results) {
    QJsonObject object;
    for (std::size_t i = 0; i < results.size(); ++i)
        object.insert(keys::results[i], QString::fromStdString(results[i]));
    return object;
}

// Each compared plan as the quote's own plan is kept: what makes it again.
QJsonArray comparearray(const std::vector<PlanSetup>& setups) {
    // Only inputs, settings and terms are written, the three parts readcompare reads back.
    QJsonArray list;
    for (const PlanSetup& setup : setups) {
        list.append(QJsonObject{{u"inputs"_s, inputsobject(setup.texts)},
                                {u"settings"_s, settingsobject(setup.settings)},
                                {u"terms"_s, termsobject(setup.terms)}});
    }
    return list;
}

}  // namespace

QByteArray quotefilebytes(const SavedQuote& quote) {
    QJsonObject file{{u"format"_s, keys::format},
                     {u"version"_s, keys::version},
                     {u"inputs"_s, inputsobject(quote.texts)},
                     {u"settings"_s, settingsobject(quote.settings)},
                     {u"terms"_s, termsobject(quote.terms)},
                     {u"fields"_s, fieldsobject(quote.fields)},
                     {u"results"_s, resultsobject(quote.results)},
                     {u"saved"_s, quote.saved.toString(Qt::ISODate)}};
    // Only a quote with a comparison has the list, so that the files of
    // quotes without one stay as they were.
    if (!quote.compare.empty()) file.insert(u"compare"_s, comparearray(quote.compare));
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

}  // namespace torvika
