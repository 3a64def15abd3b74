#pragma once

#include <QDateTime>
#include <array>
#include <string>
#include <vector>

#include "figures.h"
#include "modes.h"
#include "planinput.h"
#include "plansetup.h"
#include "quotefields.h"
#include "terms.h"

namespace torvika {

// A quote as the customer's file keeps it: what was typed, the settings and
// terms it was computed under, who it was for, the figures it showed and
// when it was saved; and the plans of the 比較表 beside it.
struct SavedQuote {
    InputTexts texts;
    Settings settings;
    PaymentTerms terms;
    QuoteFields fields;
    SheetTexts results;
    QDateTime saved;
    std::vector<PlanSetup> compare;

    bool operator==(const SavedQuote&) const = default;
};

}  // namespace torvika
