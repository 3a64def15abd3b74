// The quote file fuzz target's seeds and every input it was caught out by,
// read again by the ordinary test suite.
#include <gtest/gtest.h>

#include <filesystem>

#include "quotefilecase.h"
#include "testfiles.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

TEST(Replay, QuoteFileSeedsAndFoundInputs) {
    int files = 0;
    for (const char* dir : {"corpus/quotefile", "regressions/quotefile_fuzz"}) {
        const fs::path path = fs::path(TORVIKA_FUZZ_DIR) / dir;
        if (!fs::exists(path)) continue;
        for (const auto& entry : fs::directory_iterator(path)) {
            ++files;
            for (const auto& v : runquotefilecase(readfile(entry.path())))
                ADD_FAILURE() << entry.path().filename() << ": " << v;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace torvika
