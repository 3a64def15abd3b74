#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "comparison.h"
#include "quotefile.h"
#include "quotefilekeys.h"

namespace torvika {

using namespace Qt::StringLiterals;
namespace keys = quotefilekeys;

namespace {

// A value from the file, shown in a message no longer than a line: whole up
// to the length of a time with its offset.
QString shown(const QString& value) {
    // 25 is the length of a time such as 2026-12-13T10:15:30+09:00, so a time is always shown
    // whole; a 30-character value shows its first 25 characters and an ellipsis.
    constexpr qsizetype shownlength = 25;
    return value.size() > shownlength ? value.left(shownlength) + u"…"_s : value;
}

// A time of saving as a quote holds it: seconds, no fraction, an offset.
// UTC comes as Z, as the program writes it, or as +00:00, as other tools do.
bool aswritten(const QDateTime& time, const QString& text) {
    // Qt::ISODate leaves out milliseconds, so a text with a fraction, or without an offset, never
    // equals its own reformatting and is refused.
    const QString iso = time.toString(Qt::ISODate);
    return text == iso || (iso.endsWith(u'Z') && text == iso.chopped(1) + u"+00:00"_s);
}

// Reads the file's values by their place ("terms.payday"), keeping the first
// problem found: a message names one field, and once there is a problem the
// quote is refused whatever the rest holds.
class FileReader {
public:
    // Empty while nothing has been found wrong; the first message stays, because fail never
    // overwrites it.
    QString problem;

    // Only the part after the last dot is looked up, in the object that parent already is:
    // "compare[0].terms.payday" looks up "payday" in that plan's terms object. The full path is
    // kept for the message.
    QJsonValue field(const QJsonObject& parent, const QString& path) {
        const QJsonValue value = parent.value(path.section(u'.', -1));
        if (value.isUndefined()) fail(u"項目「%1」がありません"_s.arg(path));
        return value;
    }

    // A value that is not an object gives an empty object, so every field read from it also fails;
    // only this first message is kept.
    QJsonObject object(const QJsonValue& value, const QString& path) {
        if (!value.isObject()) wrongkind(path, u"オブジェクト"_s);
        return value.toObject();
    }

    QJsonArray list(const QJsonValue& value, const QString& path) {
        if (!value.isArray()) wrongkind(path, u"配列"_s);
        return value.toArray();
    }

    bool flag(const QJsonValue& value, const QString& path) {
        if (!value.isBool()) wrongkind(path, u" true か false "_s);
        return value.toBool();
    }

    // On a wrong kind the result is empty; a text that is too long or unreadable is still
    // returned, with the problem recorded.
    QString text(const QJsonValue& value, const QString& path, qsizetype longest) {
        if (!value.isString()) {
            wrongkind(path, u"文字列"_s);
            return {};
        }
        const QString text = value.toString();
        // A lone half of a surrogate pair, which only an escape can give.
        if (!text.isValidUtf16()) fail(u"項目「%1」に文字として読めないものがあります"_s.arg(path));
        if (text.size() > longest) fail(u"項目「%1」は %2 文字までです"_s.arg(path).arg(longest));
        return text;
    }

    // A name or a line of 備考: what a one-line field holds, without what the
    // 備考 box would split its line at.
    QString line(const QJsonValue& value, const QString& path, qsizetype longest) {
        const QString line = text(value, path, longest);
        if (std::any_of(line.begin(), line.end(), breaksline))
            fail(u"項目「%1」は改行を含められません"_s.arg(path));
        return line;
    }

    // A non-number reads as 0 before the isDouble test, and 2.5 fails the trunc test. The range is
    // checked before the cast, so the cast never overflows: payday 32 against 1–31 records 「値 32
    // は範囲外です（1～31）」 and returns 1.
    int whole(const QJsonValue& value, const QString& path, int low, int high) {
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::trunc(number)) {
            wrongkind(path, u"整数"_s);
            return low;
        }
        if (number < low || number > high) {
            fail(u"項目「%1」の値 %2 は範囲外です（%3～%4）"_s.arg(path)
                     .arg(QString::number(number, 'g', 17))
                     .arg(low)
                     .arg(high));
            return low;
        }
        return static_cast<int>(number);
    }

    // The place of the word in words.
    template <std::size_t N>
    std::size_t choice(const QJsonValue& value, const QString& path,
                       const std::array<QString, N>& words) {
        // The match is exact and case-sensitive; the index is cast to an enumeration by its
        // callers, so each words array must follow its enumeration's order.
        const QString word = text(value, path, maxinputlength);
        for (std::size_t i = 0; i < N; ++i)
            if (words[i] == word) return i;
        QStringList allowed(words.begin(), words.end());
        fail(u"項目「%1」の値「%2」は使えません（%3 のどれか）"_s.arg(path, shown(word),
                                                                      allowed.join(u"、"_s)));
        return 0;
    }

    CalendarDate date(const QJsonValue& value, const QString& path) {
        const QString text = this->text(value, path, maxinputlength);
        // Requiring toString to give the text back means that only the zero-padded yyyy-MM-dd form
        // the writer produces is accepted.
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid() || date.year() < earliestcontractyear ||
            date.year() > latestcontractyear || date.toString(Qt::ISODate) != text) {
            fail(u"項目「%1」の日付「%2」は読めません（%3～%4 を 2026-12-13 の形で）"_s.arg(
                path, shown(text), QString::number(earliestcontractyear),
                QString::number(latestcontractyear)));
            return {earliestcontractyear, 1, 1};
        }
        return {date.year(), date.month(), date.day()};
    }

    // An unreadable time is still returned, invalid, with the problem recorded.
    QDateTime time(const QJsonValue& value, const QString& path) {
        const QString text = this->text(value, path, maxinputlength);
        const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
        if (!time.isValid() || !aswritten(time, text)) {
            fail(u"項目「%1」の日時「%2」は読めません（2026-12-13T10:15:30+09:00 の形で）"_s.arg(
                path, shown(text)));
        }
        return time;
    }

private:
    void fail(const QString& message) {
        if (problem.isEmpty()) problem = message;
    }
    void wrongkind(const QString& path, const QString& kind) {
        fail(u"項目「%1」は%2でなければなりません"_s.arg(path, kind));
    }
};

// The inputs, settings and terms of the quote's own plan (at no prefix) and
// of each compared one (at "compare[n].").
InputTexts readinputs(FileReader& r, const QJsonObject& parent, const QString& at) {
    // at is empty for the quote's own plan, or "compare[n]." for a compared one, so every message
    // names the plan it comes from.
    const QJsonObject inputs = r.object(r.field(parent, at + u"inputs"_s), at + u"inputs"_s);
    InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString path = at + u"inputs."_s + keys::inputs[i];
        // Each input is read by its key in keys::inputs at the same index, so texts keep
        // PlanInput's order.
        texts[i] = r.text(r.field(inputs, path), path, maxinputlength).toStdString();
    }
    return texts;
}

Settings readmodes(FileReader& r, const QJsonObject& parent, const QString& at) {
    const QJsonObject settings = r.object(r.field(parent, at + u"settings"_s), at + u"settings"_s);
    const QString method = at + u"settings.ratemethod"_s, round = at + u"settings.rounding"_s;
    // The two choices are mapped back into Settings through settingsfor, the counterpart of the
    // feemethod and rounding that the writer stores.
    return settingsfor(
        static_cast<RateMethod>(r.choice(r.field(settings, method), method, keys::ratemethods)),
        static_cast<Rounding>(r.choice(r.field(settings, round), round, keys::roundings)));
}

// Every value the engine takes as it is: it checks none of them.
PaymentTerms readterms(FileReader& r, const QJsonObject& parent, const QString& at) {
    const QJsonObject object = r.object(r.field(parent, at + u"terms"_s), at + u"terms"_s);
    PaymentTerms terms;
    const QString contract = at + u"terms.contract"_s, first = at + u"terms.monthstofirst"_s,
                  payday = at + u"terms.payday"_s, rule = at + u"terms.bonusrule"_s,
                  months = at + u"terms.bonusmonths"_s;
    terms.contract = r.date(r.field(object, contract), contract);
    terms.monthstofirst = r.whole(r.field(object, first), first, earliestfirst, latestfirst);
    terms.payday = r.whole(r.field(object, payday), payday, 1, 31);
    terms.bonusrule =
        static_cast<BonusRule>(r.choice(r.field(object, rule), rule, keys::bonusrules));
    const QJsonArray chosen = r.list(r.field(object, months), months);
    // The length is checked before the months are read; QJsonArray::at past the end gives an
    // undefined value, which whole would only call the wrong kind, so the clearer message is set
    // here first.
    if (r.problem.isEmpty() && chosen.size() != 2) {
        r.problem =
            u"項目「%1」は 2 つの月（2 つ目は 0 でなし）の配列でなければなりません"_s.arg(months);
    }
    // The second month alone may be nomonth, for a single bonus month.
    terms.bonusmonths = {r.whole(chosen.at(0), months + u"[0]"_s, 1, 12),
                         r.whole(chosen.at(1), months + u"[1]"_s, nomonth, 12)};
    return terms;
}

// The four names are one-line texts of up to maxnamelength; validdays may be 0.
QuoteFields readfields(FileReader& r, const QJsonObject& file) {
    const QJsonObject object = r.object(r.field(file, u"fields"_s), u"fields"_s);
    const auto name = [&](const QString& key) {
        const QString path = u"fields."_s + key;
        return r.line(r.field(object, path), path, maxnamelength);
    };
    QuoteFields fields;
    fields.customer = name(u"customer"_s);
    fields.product = name(u"product"_s);
    fields.shop = name(u"shop"_s);
    fields.staff = name(u"staff"_s);
    const QString days = u"fields.validdays"_s, remarks = u"fields.remarks"_s,
                  income = u"fields.showincome"_s;
    fields.validdays = r.whole(r.field(object, days), days, 0, maxvaliddays);
    const QJsonArray lines = r.list(r.field(object, remarks), remarks);
    // The count is checked before any line is read, and the loop stops at the first problem, so an
    // oversized or bad list is not read through.
    if (r.problem.isEmpty() && lines.size() > maxremarklines)
        r.problem = u"項目「%1」は %2 行までです"_s.arg(remarks).arg(maxremarklines);
    for (qsizetype i = 0; i < lines.size() && r.problem.isEmpty(); ++i)
        fields.remarks << r.line(lines.at(i), u"%1[%2]"_s.arg(remarks).arg(i), maxinputlength);
    fields.showincome = r.flag(r.field(object, income), income);
    return fields;
}

SheetTexts readresults(FileReader& r, const QJsonObject& file) {
    const QJsonObject results = r.object(r.field(file, u"results"_s), u"results"_s);
    SheetTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString path = u"results."_s + keys::results[i];
        texts[i] = r.text(r.field(results, path), path, maxinputlength).toStdString();
    }
    return texts;
}

// The 比較表's plans, where the file has them: a file saved without a
// comparison, or by a version that had none, opens with an empty one.
std::vector<PlanSetup> readcompare(FileReader& r, const QJsonObject& file) {
    const QString path = u"compare"_s;
    // A missing key and an empty list both give no compared plans; a present key that is not an
    // array is a problem.
    if (!file.contains(path)) return {};
    const QJsonArray list = r.list(file.value(path), path);
    if (r.problem.isEmpty() && list.size() > qsizetype(maxcompared))
        r.problem = u"項目「%1」は %2 件までです"_s.arg(path).arg(maxcompared);
    std::vector<PlanSetup> setups;
    // Each plan is read like the quote's own, under the prefix "compare[i].", so a message names,
    // for instance, compare[2].terms.payday.
    for (qsizetype i = 0; i < list.size() && r.problem.isEmpty(); ++i) {
        const QString at = u"%1[%2]"_s.arg(path).arg(i);
        const QJsonObject plan = r.object(list.at(i), at);
        const QString prefix = at + u"."_s;
        setups.push_back(
            {readinputs(r, plan, prefix), readmodes(r, plan, prefix), readterms(r, plan, prefix)});
    }
    return setups;
}

// The whole file is decoded first; hasError reports any byte sequence that is not valid UTF-8.
bool isutf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

QString toolargequote() { return u"ファイルが大きすぎます（見積ファイルは 1 MiB まで）"_s; }

std::variant<SavedQuote, QString> readquotefile(const QByteArray& bytes) {
    // The size is checked first, so no oversized file is decoded or parsed.
    if (bytes.size() > maxquotefilesize) return toolargequote();
    // The encoding is checked before the JSON, so a file in another encoding gets this message
    // rather than a byte offset from the parser.
    if (!isutf8(bytes)) return u"文字コードが UTF-8 ではありません"_s;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return u"ファイルが途中で切れているか、JSON の形式ではありません（%1 バイト目）"_s.arg(
            error.offset);
    }
    // object() gives an empty object for a top-level array, which the isObject test in the next
    // line refuses.
    const QJsonObject file = document.object();
    if (!document.isObject() || file.value(u"format"_s) != keys::format)
        return u"Torvika の見積ファイルではありません"_s;
    const QJsonValue version = file.value(u"version"_s);
    if (version.toDouble() > keys::version) {
        return u"新しい版の Torvika で保存された見積ファイルです（版 %1。この版で開けるのは版 %2 まで）"_s
            .arg(QString::number(version.toDouble(), 'g', 17))
            .arg(keys::version);
    }

    FileReader r;
    r.whole(r.field(file, u"version"_s), u"version"_s, keys::version, keys::version);
    SavedQuote quote;
    // This order decides which problem is reported when several exist: version, inputs, settings,
    // terms, fields, results, saved, then compare.
    quote.texts = readinputs(r, file, {});
    quote.settings = readmodes(r, file, {});
    quote.terms = readterms(r, file, {});
    quote.fields = readfields(r, file);
    quote.results = readresults(r, file);
    quote.saved = r.time(r.field(file, u"saved"_s), u"saved"_s);
    quote.compare = readcompare(r, file);
    if (!r.problem.isEmpty()) return r.problem;
    return quote;
}

}  // namespace torvika
