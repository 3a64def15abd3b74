#pragma once

#include <cstdint>

namespace torvika {

// The two settings as they are stored: any 16-bit value can come from a
// hand-edited settings file, so the raw numbers are kept and decoded here
// only.
struct Settings {
    std::int16_t ratemode = 0;   // 0 実質年率, 1 アドオン
    std::int16_t roundmode = 0;  // 0 切り捨て, 1 切り上げ, 2 四捨五入

    bool operator==(const Settings&) const = default;
};

enum class RateMethod { effective, addon };
enum class Rounding { truncate, roundup, halfup };

// The method's name as every window, the quote and the settings show it
// (UTF-8).
constexpr const char* methodname(RateMethod method) {
    return method == RateMethod::addon ? "アドオン" : "実質年率";
}

// The method the fee follows: effective only for 0, add-on for every other
// value. The rate-method label beside 利率 reads the value the same way, so
// it always names the method the figures were computed with.
constexpr RateMethod feemethod(Settings s) {
    return s.ratemode == 0 ? RateMethod::effective : RateMethod::addon;
}

// The method the settings dialog's list and status-bar panel 1 show: add-on
// only for 1. A hand-edited value of 2 or more therefore shows 実質年率 there
// while the fee follows the add-on method; the dialog's OK then stores 0.
constexpr RateMethod chosenmethod(Settings s) {
    return s.ratemode == 1 ? RateMethod::addon : RateMethod::effective;
}

// One reading everywhere: 1 rounds up, 2 rounds half up, anything else
// truncates.
constexpr Rounding rounding(Settings s) {
    switch (s.roundmode) {
        case 1:
            return Rounding::roundup;
        case 2:
            return Rounding::halfup;
        default:
            return Rounding::truncate;
    }
}

// What the settings dialog stores for the user's choice.
constexpr Settings settingsfor(RateMethod method, Rounding round) {
    return {static_cast<std::int16_t>(method == RateMethod::addon ? 1 : 0),
            static_cast<std::int16_t>(round)};
}

}  // namespace torvika
