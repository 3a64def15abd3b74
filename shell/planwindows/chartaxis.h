#pragma once

#include <optional>

namespace torvika {

// A chart axis from 0 in equal steps of round numbers: its labels are
// 0, step, 2·step … steps·step.
struct Axis {
    double step;
    int steps;
    double top() const { return step * steps; }
};

// Payment counts step by months that read as years where they can.
Axis countaxis(double highest);

// Yen step by 1, 2 or 5 times a power of ten, in at most five steps up to
// highest or beyond. None for an amount no finite axis reaches (infinite,
// NaN, negative, or so close to the largest double that the top overflows).
std::optional<Axis> yenaxis(double highest);

}  // namespace torvika
