#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvika {

// The two settings, process-wide for the whole run (0 until a settings file
// has been read). See plan.h for the meaning of the values.
extern std::int16_t ratemode;
extern std::int16_t roundmode;

inline constexpr const char* settingsfilename = "torvk.inf";

// Reads "torvk.inf" from the working directory; every failure is ignored and
// leaves the setting it concerns as it was.
void loadsettings();

// Reads the first two number fields of the settings file's bytes into
// ratemode and roundmode. A field that is not a whole number of 16 bits (after
// rounding a fraction ties-to-even) leaves its setting as it was.
void readsettings(std::string_view bytes);

// Writes the current values to "torvk.inf". Returns the system's description
// of the error of each step that failed (create, line 1, line 2, close), in
// order; empty when the file was written.
std::vector<std::string> savesettings();

}  // namespace torvika
