#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace torvika {

// The seven inputs of the main window, read as numbers.
struct PlanInput {
    double price = 0;        // 商品代金
    double downpay = 0;      // 頭金
    double bonusadd = 0;     // ボーナス加算額
    double rate = 0;         // 利率, percent
    std::int16_t count = 0;  // 支払い回数
    double monthlypay = 0;   // 月手取り
    double bonuspay = 0;     // ボーナス手取り

    bool operator==(const PlanInput&) const = default;
};

// The seven inputs by name, in the order of PlanInput, of InputTexts and of
// the main window's fields.
enum class Input { price, downpay, bonusadd, rate, count, monthlypay, bonuspay };

// The texts of the seven input fields (UTF-8), in the order of PlanInput.
using InputTexts = std::array<std::string, 7>;

PlanInput readinput(const InputTexts& texts);

}  // namespace torvika
