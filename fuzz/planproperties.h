#pragma once

#include <string>
#include <vector>

#include "plan.h"

namespace torvika {

// Yen amounts below this are whole numbers exactly in a double, so the
// payment split and the totals add up to the yen. Beyond it a double cannot
// hold every yen and the sums are as exact as the arithmetic allows.
inline constexpr double exactyen = 9007199254740992.0;  // 2^53

// A value with every digit a double holds, for the lines that say what
// failed.
std::string show(double x);

// What must hold for every plan the computation accepts: the payment split,
// the totals, finite figures, the renderings and the report's layout.
// Returns one line for each property that fails; empty when all hold.
std::vector<std::string> planviolations(const Plan& plan);

}  // namespace torvika
