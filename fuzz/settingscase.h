#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvika {

// Puts bytes in "torvk.inf" in the working directory and loads them as the
// program does at start-up, then checks that whatever was loaded saves in the
// file's exact form, loads back unchanged, and makes sound plans under both
// rate methods. Returns one line for each property that fails.
std::vector<std::string> runsettingscase(std::string_view bytes);

}  // namespace torvika
