#include "budget.h"

#include <algorithm>
#include <cmath>

#include "bonusrule.h"

namespace torvika {
namespace {

constexpr int maxcount = 32767;

std::optional<Plan> acceptedplan(const PlanInput& input, Settings settings,
                                 const PaymentTerms& terms) {
    PlanResult result = computeplan(input, settings, terms);
    if (Plan* plan = std::get_if<Plan>(&result)) return std::move(*plan);
    return std::nullopt;
}

bool fits(const Plan& plan, double budget) { return plan.first <= budget && plan.later <= budget; }

// The first and later payments add up to ③ less the bonus additions plus the
// fee, and the fee is never negative. With at most (count + spread) ÷ spacing
// bonus additions b among count payments, no count below
// (③ − b·spread ÷ spacing) ÷ (budget + b ÷ spacing) keeps each of them
// within the budget. A hair of slack covers the rounding of the sums.
int fewestpossible(const PlanInput& input, const PaymentTerms& terms, double budget) {
    const BonusDensity density = bonusdensity(terms);
    const double bonusadd = std::max(input.bonusadd, 0.0);
    const double perpayment = budget + bonusadd / density.spacing;
    const double ahead = bonusadd * density.spread / density.spacing;
    const double bound = (input.price - input.downpay - ahead) / perpayment * (1 - 1e-9);
    if (!(perpayment > 0 && bound > 1)) return 1;
    return bound <= maxcount ? static_cast<int>(bound) : maxcount + 1;
}

// The plan refuses a count that leaves less than a yen a payment once the
// bonus additions b are taken off. With at least (count − spread) ÷ spacing
// of them, ③ − b·(count − spread) ÷ spacing ≥ count holds for no count above
// (③ + b·spread ÷ spacing) ÷ (1 + b ÷ spacing). A hair of slack covers the
// rounding.
int mostpossible(const PlanInput& input, const PaymentTerms& terms) {
    const BonusDensity density = bonusdensity(terms);
    const double bonusadd = std::max(input.bonusadd, 0.0);
    const double ahead = bonusadd * density.spread / density.spacing;
    const double bound =
        (input.price - input.downpay + ahead) / (1 + bonusadd / density.spacing) * (1 + 1e-9);
    if (!(bound >= 1)) return 0;
    return bound < maxcount ? static_cast<int>(bound) : maxcount;
}

// Narrows a price at which holds is true and one at which it is not, in
// either order, down to neighbouring whole yen, holds changing once between
// them; returns the one at which it is true.
template <typename Holds>
double edge(double yes, double no, Holds holds) {
    for (;;) {
        const double mid = yes + std::trunc((no - yes) / 2);
        if (mid == yes || mid == no) return yes;
        (holds(mid) ? yes : no) = mid;
    }
}

// One yen, or where doubles lie further apart than that, the gap below price.
double spacing(double price) { return std::max(1.0, price - std::nextafter(price, 0.0)); }

// The highest price at which holds is true, from one at which it is, with
// steps doubling upwards until it is not.
template <typename Holds>
double lasttrueabove(double yes, Holds holds) {
    for (double step = spacing(yes);; step *= 2) {
        const double next = yes + step;
        if (!holds(next)) return edge(yes, next, holds);
        yes = next;
    }
}

// The highest price at which holds is true below one at which it is not,
// down to lowest, at which it is, with steps doubling downwards.
template <typename Holds>
double lasttruebelow(double no, double lowest, Holds holds) {
    for (double step = spacing(no);; step *= 2) {
        const double next = std::max(no - step, lowest);
        if (holds(next)) return edge(next, no, holds);
        no = next;
    }
}

}  // namespace

std::optional<Plan> fewestpayments(const PlanInput& input, Settings settings, double budget,
                                   const PaymentTerms& terms) {
    PlanInput changed = input;
    const int last = mostpossible(input, terms);
    for (int count = fewestpossible(input, terms, budget); count <= last; ++count) {
        changed.count = static_cast<std::int16_t>(count);
        std::optional<Plan> plan = acceptedplan(changed, settings, terms);
        if (plan && fits(*plan, budget)) return plan;
    }
    return std::nullopt;
}

// As the price rises, the fee, the amount paid by the ordinary payments and
// the later payments never fall; the first payment, which takes the
// remainder, rises within each band of prices sharing one later payment and
// drops where the later payment steps up. So the search takes the highest
// price whose later payment fits, then walks down the bands, in each of which
// the fitting prices are the lowest ones.
std::optional<Plan> highestprice(const PlanInput& input, Settings settings, double budget,
                                 const PaymentTerms& terms) {
    const auto planat = [&](double price) {
        PlanInput changed = input;
        changed.price = price;
        return acceptedplan(changed, settings, terms);
    };
    // Too low a price leaves too little to pay in instalments; too high a
    // one overflows. The prices the engine accepts lie between.
    double anchor = 1;
    while (!planat(anchor)) {
        anchor *= 2;
        if (std::isinf(anchor)) return std::nullopt;
    }
    const auto accepted = [&](double price) { return planat(price).has_value(); };
    const double lowest = anchor == 1 ? 1 : edge(anchor, anchor / 2, accepted);

    const auto laterfits = [&](double price) {
        const std::optional<Plan> plan = planat(price);
        return plan && plan->later <= budget;
    };
    if (!laterfits(lowest)) return std::nullopt;
    double price = lasttrueabove(lowest, laterfits);
    for (;;) {
        const Plan plan = *planat(price);
        if (plan.first <= budget) return plan;
        const auto lowerband = [&](double p) {
            const std::optional<Plan> other = planat(p);
            return other && (other->later < plan.later || other->first <= budget);
        };
        if (!lowerband(lowest)) return std::nullopt;
        price = lasttruebelow(price, lowest, lowerband);
    }
}

}  // namespace torvika
