#pragma once

#include <optional>

#include "modes.h"
#include "plan.h"
#include "planinput.h"
#include "schedule.h"

namespace torvika {

// What the windows that show the plan in another form follow, as the main
// window holds it.
struct PlanState {
    // The plan the sheet shows; none before the first calculation, after New
    // and after a rejection.
    std::optional<Plan> plan;
    // The inputs as typed now, calculated or not.
    InputTexts texts;
    // The settings in effect.
    Settings settings;
    // The month of the first payment: the schedule's first row and the
    // quote's.
    YearMonth firstmonth{};
};

}  // namespace torvika
