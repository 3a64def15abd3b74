// A million random plans through the computation, the renderings and the
// report's bytes, each accepted plan checked for the properties the fuzz
// targets check. The seed is printed; TORVIKA_STRESS_SEED replays a run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "plan.h"
#include "planproperties.h"

#ifndef TORVIKA_STRESS_PLANS
#define TORVIKA_STRESS_PLANS 1000000
#endif

namespace torvika {
namespace {

class Draw {
public:
    explicit Draw(std::uint64_t seed) : rng_(seed) {}

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // Yen from a thousandth to a quintillion, whole or with a fraction,
    // sometimes zero and sometimes negative.
    double amount() {
        if (chance(0.05)) return 0;
        const double magnitude =
            std::pow(10.0, std::uniform_real_distribution<double>(-3, 18)(rng_));
        const double yen = chance(0.5) ? std::round(magnitude) : magnitude;
        return chance(0.1) ? -yen : yen;
    }

    // Percent from far below what the formula can tell from zero to far
    // beyond any overflow, sometimes zero or negative.
    double rate() {
        if (chance(0.02)) return 0;
        const double high = chance(0.05) ? 309 : 4;
        const double r = std::pow(10.0, std::uniform_real_distribution<double>(-16, high)(rng_));
        return chance(0.02) ? -r : r;
    }

    // The whole 16-bit range now and then; mostly counts a plan can have,
    // as many small ones as large.
    std::int16_t count() {
        if (chance(0.1))
            return static_cast<std::int16_t>(
                std::uniform_int_distribution<int>(-32768, 32767)(rng_));
        const double c = std::pow(32767.0, std::uniform_real_distribution<double>(0, 1)(rng_));
        return static_cast<std::int16_t>(c);
    }

    // The usual settings, and now and then a hand-edited value of any size.
    std::int16_t setting(int usual) {
        if (chance(0.1))
            return static_cast<std::int16_t>(
                std::uniform_int_distribution<int>(-32768, 32767)(rng_));
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, usual)(rng_));
    }

    PlanInput input() {
        PlanInput in;
        in.price = amount();
        // A down payment drawn on its own is mostly above the price; as a share
        // of the price it leaves something to finance.
        in.downpay = chance(0.5) ? in.price * std::uniform_real_distribution<double>(-0.5, 1)(rng_)
                                 : amount();
        in.bonusadd = chance(0.5) ? 0 : amount() / 100;
        in.rate = rate();
        in.count = count();
        in.monthlypay = amount();
        in.bonuspay = amount();
        return in;
    }

private:
    std::mt19937_64 rng_;
};

std::uint64_t stressseed() {
    if (const char* s = std::getenv("TORVIKA_STRESS_SEED")) return std::strtoull(s, nullptr, 10);
    return std::random_device{}();
}

std::string describe(const PlanInput& in, Settings settings) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "price %.17g, downpay %.17g, bonusadd %.17g, rate %.17g, count %d, "
                  "monthlypay %.17g, bonuspay %.17g, ratemode %d, roundmode %d",
                  in.price, in.downpay, in.bonusadd, in.rate, in.count, in.monthlypay, in.bonuspay,
                  settings.ratemode, settings.roundmode);
    return buf;
}

TEST(Stress, RandomPlansKeepTheirProperties) {
    const std::uint64_t seed = stressseed();
    std::printf("stress seed %llu (replay with TORVIKA_STRESS_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    Draw draw(seed);
    long accepted = 0;
    int reported = 0;
    for (long i = 0; i < TORVIKA_STRESS_PLANS; ++i) {
        const PlanInput in = draw.input();
        const Settings settings{draw.setting(1), draw.setting(2)};
        const PlanResult result = computeplan(in, settings);
        const Plan* plan = std::get_if<Plan>(&result);
        if (!plan) continue;
        ++accepted;
        for (const auto& v : planviolations(*plan)) {
            if (reported++ < 20)
                ADD_FAILURE() << "plan " << i << " (" << describe(in, settings) << "): " << v;
        }
    }
    std::printf("%ld plans, %ld accepted\n", static_cast<long>(TORVIKA_STRESS_PLANS), accepted);
    EXPECT_EQ(reported, 0) << "seed " << seed;
    // Most draws must reach the properties, or the run proves little.
    EXPECT_GT(accepted, TORVIKA_STRESS_PLANS / 4);
}

}  // namespace
}  // namespace torvika
