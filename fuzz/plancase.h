#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modes.h"
#include "planinput.h"
#include "terms.h"

namespace torvika {

// One calculation as the fuzzer and the replayed inputs state it: the two
// settings, the seven texts of the input fields and the payment terms.
struct PlanCase {
    Settings settings;
    InputTexts texts;
    PaymentTerms terms = defaultterms(casecontract);

    static constexpr CalendarDate casecontract{2026, 12, 13};
};

// The case file is nine lines: ratemode, roundmode, then the seven texts in
// field order; a tenth line may hold the terms of a contract made on
// casecontract, as integers apart by spaces: the months to the first
// payment, the pay day, the rule (0 6回ごと, 1 指定月) and the two bonus
// months. Each integer is wrapped into its range (1…12, 1…31, 0…1, 1…12 and
// 0…12 with 0 なし), so any number stands for one set of terms. A setting that is not a 16-bit
// integer reads as 0, a term that is not an integer keeps its default; missing lines are empty.
PlanCase readplancase(std::string_view bytes);

// Reads the texts, computes the plan and, when it is accepted, checks every
// property of planviolations, scheduleviolations and rateviolations on it.
std::vector<std::string> runplancase(const PlanCase& c);

}  // namespace torvika
