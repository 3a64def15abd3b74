#pragma once

#include <optional>
#include <string>

#include "plan.h"
#include "replacefile.h"

namespace torvika {

inline constexpr const char* reportfilename = "calc.txt";

// The eleven lines of the report in code page 932, each ended by CR LF.
std::string reportbytes(const Plan& plan);

// Replaces "calc.txt" in the working directory with the report of the plan.
// When it could not be written, an existing report is left as it was.
std::optional<SaveError> writereport(const Plan& plan);

}  // namespace torvika
