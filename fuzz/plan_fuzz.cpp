// Seven arbitrary input texts and any two settings through the input reader,
// the plan computation, every rendering, the report's bytes, the payment
// schedule and its CSV. A plan that breaks one of its properties aborts the
// run with what failed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "plancase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto violations = torvika::runplancase(torvika::readplancase(bytes));
    if (violations.empty()) return 0;
    for (const auto& v : violations) std::fprintf(stderr, "plan property failed: %s\n", v.c_str());
    std::abort();
}
