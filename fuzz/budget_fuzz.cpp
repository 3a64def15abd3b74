// A monthly budget and seven arbitrary input texts with any two settings
// through both budget solvers, each answer checked against a scan of counts
// and prices over a small range. A wrong answer aborts the run with what
// failed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "budgetcase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto violations = torvika::runbudgetcase(torvika::readbudgetcase(bytes));
    if (violations.empty()) return 0;
    for (const auto& v : violations)
        std::fprintf(stderr, "budget property failed: %s\n", v.c_str());
    std::abort();
}
