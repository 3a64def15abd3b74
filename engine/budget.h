#pragma once

#include <optional>

#include "modes.h"
#include "plan.h"

namespace torvika {

// Planning from a monthly budget (月々の予算): a plan fits the budget when the
// engine accepts it and neither its first payment nor its later ones exceed
// the budget; the bonus additions are paid from the bonuses, not from it.
// The plans follow the payment terms given.

// The plan of the fewest payments, 1…32,767, over which the inputs fit the
// budget.
std::optional<Plan> fewestpayments(const PlanInput& input, Settings settings, double budget,
                                   const PaymentTerms& terms = {});

// The plan of the highest whole-yen 商品代金 at which the inputs, with their
// own count, fit the budget.
std::optional<Plan> highestprice(const PlanInput& input, Settings settings, double budget,
                                 const PaymentTerms& terms = {});

}  // namespace torvika
