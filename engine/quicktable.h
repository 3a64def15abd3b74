#pragma once

#include <cstdint>
#include <vector>

#include "modes.h"
#include "plan.h"
#include "planinput.h"

namespace torvika {

// The payment counts of the 回数別早見表: the ones shops quote, and the
// current count when it is a count a plan can have and not among them,
// ascending.
std::vector<std::int16_t> quickcounts(std::int16_t current);

// One row of the 早見表: the plan exactly as Calculate would make it with
// only the count changed, and for an accepted plan its two 実質年率 in percent
// (effectiveannualrate, duerate; 0 for a rejected one).
struct QuickRow {
    std::int16_t count;
    PlanResult result;
    double effective = 0;
    double due = 0;
};

std::vector<QuickRow> quicktable(const PlanInput& input, Settings settings,
                                 const PaymentTerms& terms = {});

}  // namespace torvika
