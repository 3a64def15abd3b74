#pragma once

#include <QString>
#include <QStringList>

namespace torvika {

// 見積書の項目: who the quote is for and from, how long it holds, and what
// else it says. The shop's fields are remembered between runs, the
// customer's only until the next New.
struct QuoteFields {
    QString customer;         // お客様名
    QString product;          // 商品名
    QString shop;             // 販売店名
    QString staff;            // 担当者
    int validdays = 30;       // 有効期限（日数）; 0: the quote states none
    QStringList remarks;      // 備考, one entry a line
    bool showincome = false;  // 収入と支払い割合を載せる

    bool operator==(const QuoteFields&) const = default;
};

// A quote holds for up to a year; a name takes up to 100 characters, 備考 up
// to five lines.
inline constexpr int maxvaliddays = 365;
inline constexpr int maxnamelength = 100;
inline constexpr int maxremarklines = 5;

// What a text box or the quote's page would start a new line at: the line
// breaks, the line and paragraph separators, and the two characters the
// toolkit's text documents take as the edges of a frame.
inline bool breaksline(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// A name or a line of 備考 as the quote and its file hold it, on one line: a
// line break, a tab or another control character pasted in from elsewhere
// becomes a space. Half of a character beyond the basic plane, which a field
// leaves when it cuts a paste at its length, is dropped.
QString oneline(const QString& text);

}  // namespace torvika
