#include "bonusrule.h"

#include <cmath>

namespace torvika {

// A geometric series over every sixth month, summed in closed form.
double bonusvalue(int count, double l) {
    const double spacing = bonusspacing;
    const double series =
        std::expm1(-spacing * bonuspayments(count) * l) / std::expm1(-spacing * l);
    return std::exp(-spacing * l) * series;
}

}  // namespace torvika
