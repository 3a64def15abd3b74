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
    // お支払い条件: when the payments fall, for the next calculation and for
    // the plan on the sheet.
    PaymentTerms terms;
};

}  // namespace torvika
