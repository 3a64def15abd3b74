#include "settings.h"

namespace torvika {

std::int16_t ratemode = 0;
std::int16_t roundmode = 0;

void loadsettings() {}

std::vector<std::string> savesettings() { return {}; }

}  // namespace torvika
