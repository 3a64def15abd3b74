#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modes.h"

namespace torvika {

inline constexpr const char* settingsfilename = "torvk.inf";

// Reads "torvk.inf" from the working directory into the settings that were in
// effect (the defaults at start-up); every failure is ignored and leaves the
// setting it concerns as it was.
Settings loadsettings(Settings kept = {});

// Reads the first two number fields of the settings file's bytes into
// ratemode and roundmode. A field that is not a whole number of 16 bits (after
// rounding a fraction ties-to-even) leaves its setting as it was.
Settings readsettings(std::string_view bytes, Settings kept = {});

// Replaces "torvk.inf" with the settings. Returns the system's description of
// the error of each step that failed (create, line 1, line 2, close), in
// order; empty when the file was written. After a failure the old file is
// left as it was, and no other file is left behind.
std::vector<std::string> savesettings(Settings settings);

}  // namespace torvika
