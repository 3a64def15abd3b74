#pragma once

#include "modes.h"
#include "planinput.h"
#include "terms.h"

namespace torvika {

// What makes a plan again: the inputs as typed, the settings and the terms
// it was calculated under.
struct PlanSetup {
    InputTexts texts;
    Settings settings;
    PaymentTerms terms;

    bool operator==(const PlanSetup&) const = default;
};

}  // namespace torvika
