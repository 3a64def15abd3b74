#pragma once

#include <cstdint>
#include <optional>

#include "modes.h"
#include "planinput.h"

namespace torvika {

// Planning from a monthly budget (月々の予算): a plan fits the budget when the
// engine accepts it and neither its first payment nor its later ones exceed
// the budget; the bonus additions are paid from the bonuses, not from it.

// The fewest payments, 1…32,767, over which the inputs fit the budget.
std::optional<std::int16_t> fewestpayments(const PlanInput& input, Settings settings,
                                           double budget);

// The highest whole-yen 商品代金 at which the inputs, with their own count,
// fit the budget.
std::optional<double> highestprice(const PlanInput& input, Settings settings, double budget);

}  // namespace torvika
