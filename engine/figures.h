#pragma once

#include <array>
#include <string>

#include "plan.h"

namespace torvika {

// How a figure is written: the picture formats of render.h.
enum class Rendering { yen, rate, integer, shortnum };

// One figure of a plan as the result sheet shows it: the field's name, the
// caption a screen reader speaks for it, its value and its rendering.
struct Figure {
    const char* id;
    const char* caption;
    double (*value)(const Plan&);
    Rendering rendering;
};

// The sheet's 17 figures, in the order the calculation sets them.
extern const std::array<Figure, 17> planfigures;

std::string render(Rendering rendering, double value);
inline std::string render(const Figure& figure, const Plan& plan) {
    return render(figure.rendering, figure.value(plan));
}

}  // namespace torvika
