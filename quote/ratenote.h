#pragma once

#include <QString>

#include "plan.h"

namespace torvika {

// Why the quote's 実質年率, the rate of the payments as due, differs from the
// rate the fee was computed with, as the shop would tell the customer; empty
// when the two agree to the hundredth shown.
QString ratenote(const Plan& plan);

}  // namespace torvika
