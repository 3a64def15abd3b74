// Arbitrary bytes as a customer's file, read as the window opens it; what
// is accepted is saved and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "quotefilecase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto violations = torvika::runquotefilecase(bytes);
    if (violations.empty()) return 0;
    for (const auto& v : violations)
        std::fprintf(stderr, "quote file property failed: %s\n", v.c_str());
    std::abort();
}
