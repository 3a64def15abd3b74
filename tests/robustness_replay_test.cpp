// The fuzz targets' seeds and every input they were ever caught out by, run
// again by the ordinary test suite so a fault once found stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "budgetcase.h"
#include "plancase.h"
#include "settings_testsupport.h"
#include "settingscase.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> casefiles(std::initializer_list<const char*> dirs) {
    std::vector<fs::path> files;
    for (const char* dir : dirs) {
        const fs::path path = fs::path(TORVIKA_FUZZ_DIR) / dir;
        if (!fs::exists(path)) continue;
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    return files;
}

std::string readbytes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(Replay, PlanSeedsAndFoundInputs) {
    const auto files = casefiles({"corpus/plan", "regressions/plan_fuzz"});
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const auto& v : runplancase(readplancase(readbytes(file)))) {
            ADD_FAILURE() << file.filename() << ": " << v;
        }
    }
}

TEST(Replay, BudgetSeedsAndFoundInputs) {
    const auto files = casefiles({"corpus/budget", "regressions/budget_fuzz"});
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const auto& v : runbudgetcase(readbudgetcase(readbytes(file)))) {
            ADD_FAILURE() << file.filename() << ": " << v;
        }
    }
}

TEST(Replay, SettingsSeedsAndFoundInputs) {
    const auto files = casefiles({"corpus/settings", "regressions/settings_fuzz"});
    ASSERT_FALSE(files.empty());
    const tempworkdir workdir;  // the settings file lives in the working directory
    for (const auto& file : files) {
        for (const auto& v : runsettingscase(readbytes(file))) {
            ADD_FAILURE() << file.filename() << ": " << v;
        }
    }
}

}  // namespace
}  // namespace torvika
