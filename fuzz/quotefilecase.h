#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvika {

// Reads bytes as a customer's file. A quote it accepts must save and read
// back as the same quote, in the same bytes; a file it refuses must be
// refused with a message. Returns one line for each property that fails.
std::vector<std::string> runquotefilecase(std::string_view bytes);

}  // namespace torvika
