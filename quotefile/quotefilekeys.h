#pragma once

#include <QString>
#include <array>

#include "figures.h"
#include "modes.h"
#include "terms.h"

// The words the file uses for the values the program keeps as enumerations
// and arrays, shared by its writer and its reader.
namespace torvika::quotefilekeys {

using namespace Qt::StringLiterals;

inline const QString format = u"torvika-quote"_s;
inline constexpr int version = 1;

// The seven inputs in the order of PlanInput.
inline const std::array<QString, 7> inputs = {u"price"_s, u"downpay"_s,    u"bonusadd"_s, u"rate"_s,
                                              u"count"_s, u"monthlypay"_s, u"bonuspay"_s};

// The figures in the order of FigureId.
inline const std::array<QString, planfigures.size()> results = {
    u"price"_s,         u"downpay"_s,     u"remain"_s,    u"fee"_s,        u"paytotal"_s,
    u"insttotal"_s,     u"first"_s,       u"later"_s,     u"bonuscount"_s, u"bonusadd"_s,
    u"latercount"_s,    u"feerate"_s,     u"annualpay"_s, u"monthlyavg"_s, u"payratio"_s,
    u"monthlyincome"_s, u"annualincome"_s};

// In the order of the enumerations.
inline const std::array<QString, 2> ratemethods = {u"effective"_s, u"addon"_s};
inline const std::array<QString, 3> roundings = {u"truncate"_s, u"roundup"_s, u"halfup"_s};
inline const std::array<QString, 2> bonusrules = {u"everysixth"_s, u"chosenmonths"_s};

}  // namespace torvika::quotefilekeys
