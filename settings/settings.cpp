/*
 * Holds the rate and rounding modes, both starting at zero.
 */
#include "settings.h"

namespace torvika {

std::int16_t ratemode = 0;
std::int16_t roundmode = 0;

}  // namespace torvika
