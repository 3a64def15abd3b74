#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plancase.h"

namespace torvika {

// A monthly budget and the inputs it is planned for, as the fuzzer and the
// replayed inputs state them.
struct BudgetCase {
    double budget = 0;
    PlanCase plan;
};

// The first line is the budget, read as the input fields read numbers; the
// rest is a plan case (readplancase).
BudgetCase readbudgetcase(std::string_view bytes);

// Asks for the fewest payments and the highest price within the budget and
// checks both against a scan of counts and prices over a small range. Returns
// one line for each property that fails.
std::vector<std::string> runbudgetcase(const BudgetCase& c);

}  // namespace torvika
