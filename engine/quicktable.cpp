/*
 * Builds the rows of the 回数別早見表. quickcounts lists the quoted counts, adding the current count in
 * order, and quicktable recomputes the plan once per count with only the count changed. Accepted
 * plans also get their two 実質年率.
 */
#include "quicktable.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rates.h"

namespace torvika {

std::vector<std::int16_t> quickcounts(std::int16_t current) {
    constexpr std::array<std::int16_t, 15> quoted = {1,  2,  3,  5,  6,  10, 12, 15,
                                                     18, 20, 24, 30, 36, 48, 60};
    std::vector<std::int16_t> counts(quoted.begin(), quoted.end());
    // Both searches rely on quoted being ascending. A current count of 0 or less is left out. For
    // example, 8 goes between 6 and 10, giving 16 counts.
    if (current > 0 && !std::binary_search(quoted.begin(), quoted.end(), current)) {
        counts.insert(std::upper_bound(counts.begin(), counts.end(), current), current);
    }
    return counts;
}

std::vector<QuickRow> quicktable(const PlanInput& input, Settings settings,
                                 const PaymentTerms& terms) {
    const std::vector<std::int16_t> counts = quickcounts(input.count);
    std::vector<QuickRow> rows;
    rows.reserve(counts.size());
    for (const std::int16_t count : counts) {
        PlanInput changed = input;
        changed.count = count;
        QuickRow row{count, computeplan(changed, settings, terms)};
        // Rejected rows keep effective and due at 0.
        if (const Plan* plan = std::get_if<Plan>(&row.result)) {
            row.effective = effectiveannualrate(*plan);
            row.due = duerate(*plan);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace torvika
