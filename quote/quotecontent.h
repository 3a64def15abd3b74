#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "plan.h"
#include "quotefields.h"

namespace torvika {

// One line of the conditions. A figure as the result sheet shows it comes
// with its unit; a text (a date, a name, an amount in a sentence) has none
// and takes the unit's room too. A line without a caption is a sentence
// across the whole line.
struct QuoteLine {
    QString caption;
    QString value;
    QString unit;
};

// A table on the pages after the conditions, its header row repeated at the
// top of every page it runs over. Empty headers: no table.
struct QuoteTable {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
};

// What the quote handed to the customer says, in the order it says it: after
// the title, who it is for, who it is from, its dates and the product, each
// left out when not given; then the conditions and the schedule.
struct QuoteContent {
    QString customer;   // 「山田太郎 様」
    QStringList from;   // 販売店名, 「担当者 …」
    QStringList dates;  // 「作成日 …」, 「有効期限 …」
    QString product;    // 「商品名 …」
    std::vector<QuoteLine> conditions;
    QuoteTable table;
};

// Who a paper made on the day created is for and from, and its dates: the
// opening of the quote and of the comparison, without conditions or table.
QuoteContent quoteopening(const QuoteFields& fields, QDate created);

// The quote of a plan made on the day created: every figure as the sheet
// renders it, when each payment falls under the plan's terms, the rate the
// customer must be told beside the rate the fee was computed with, the income
// figures when asked for and the customer gave an income, 備考, and the
// payment schedule.
QuoteContent quotecontent(const Plan& plan, const QuoteFields& fields, QDate created);

}  // namespace torvika
