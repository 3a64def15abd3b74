#pragma once

#include <string>
#include <vector>

#include "plan.h"

namespace torvika {

// What the payment schedule of every accepted plan must keep: its sums, each
// share of the fee within its payment, balances that never rise and end at 0,
// the bonus rows, and its CSV reading back as the figures rounded to the yen.
// Returns one line for each property that fails, naming the first payment
// that breaks it; empty when all hold.
std::vector<std::string> scheduleviolations(const Plan& plan);

}  // namespace torvika
