#include "chartaxis.h"

#include <array>
#include <cmath>

namespace torvika {
namespace {

constexpr int maxsteps = 6;

Axis axisfor(double step, double highest) {
    return {step, static_cast<int>(std::max(1.0, std::ceil(highest / step)))};
}

}  // namespace

Axis countaxis(double highest) {
    constexpr std::array<double, 14> steps = {1,   2,   3,   6,    12,   24,   60,
                                              120, 240, 600, 1200, 2400, 6000, 12000};
    for (const double step : steps) {
        if (highest <= step * maxsteps) return axisfor(step, highest);
    }
    return axisfor(steps.back(), highest);
}

// The power of ten comes from the logarithm rather than from multiplying up
// to it, so a fee near the largest double costs no more than a small one.
std::optional<Axis> yenaxis(double highest) {
    if (!(highest >= 0) || !std::isfinite(highest)) return std::nullopt;
    const double least = highest / (maxsteps - 1);
    const double power = least <= 1 ? 1 : std::pow(10.0, std::floor(std::log10(least)));
    for (const double digit : {1.0, 2.0, 5.0, 10.0}) {
        if (least > digit * power) continue;
        const Axis axis = axisfor(digit * power, highest);
        if (!std::isfinite(axis.top())) break;
        return axis;
    }
    return std::nullopt;
}

}  // namespace torvika
