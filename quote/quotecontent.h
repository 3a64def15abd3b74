#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "plan.h"
#include "schedule.h"

namespace torvika {

// One line of the conditions: its caption, the figure as the result sheet
// shows it and the figure's unit.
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

// What the quote handed to the customer says, in the order it says it.
struct QuoteContent {
    QDate printed;
    std::vector<QuoteLine> conditions;
    QuoteTable table;
};

// The installment conditions of a plan, every figure as the sheet renders it,
// the rate both ways, the income figures only when the customer gave an
// income, and the payment schedule from the first payment month on.
QuoteContent quotecontent(const Plan& plan, QDate printed, YearMonth firstmonth);

}  // namespace torvika
