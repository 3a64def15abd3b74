#pragma once

#include <string>
#include <vector>

#include "modes.h"
#include "plan.h"

namespace torvika {

// What must hold for the rates and the 回数別早見表 of every plan the
// computation accepts under the given settings: the add-on rate's equivalent
// put back into the level-payment formula gives the fee ratio, it never falls
// as the ratio grows, the quote's rate is a rate, and each row of the 早見表
// is the plan of its count computed on its own. Returns one line for each
// property that fails; empty when all hold.
std::vector<std::string> rateviolations(const Plan& plan, Settings settings);

}  // namespace torvika
