#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modes.h"
#include "planinput.h"

namespace torvika {

// One calculation as the fuzzer and the replayed inputs state it: the two
// settings and the seven texts of the input fields.
struct PlanCase {
    Settings settings;
    InputTexts texts;
};

// The case file is nine lines: ratemode, roundmode, then the seven texts in
// field order. A setting that is not a 16-bit integer reads as 0; missing
// lines are empty; the last text keeps any further line breaks.
PlanCase readplancase(std::string_view bytes);

// Reads the texts, computes the plan and, when it is accepted, checks every
// property of planviolations, scheduleviolations and rateviolations on it.
std::vector<std::string> runplancase(const PlanCase& c);

}  // namespace torvika
