/*
 * Process and filesystem helpers for the settings tests: dropping root, creating and removing a
 * unique temporary directory, making it the working directory, and listing a folder's names in
 * sorted order.
 */
#include "settings_testsupport.h"

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace torvika {
namespace {

// Used as both the user id and the group id.
constexpr uid_t nobody = 65534;

void fail(const char* what) {
    std::perror(what);
    std::exit(1);
}

}  // namespace

void runasordinaryuser() {
    // A process that is not root already sees permission bits, so nothing changes.
    if (geteuid() != 0) return;
    // Order matters: supplementary groups and the group id can be changed only while the process
    // is still root, so setuid comes last.
    if (setgroups(0, nullptr) != 0) fail("setgroups");
    if (setgid(nobody) != 0) fail("setgid");
    if (setuid(nobody) != 0) fail("setuid");
}

tempdir::tempdir() {
    std::string pattern = std::filesystem::temp_directory_path() / "torvika-settings-XXXXXX";
    // mkdtemp replaces the XXXXXX in place and creates a directory with a unique name; on failure
    // the constructor throws.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    where = pattern;
}

tempdir::~tempdir() {
    std::error_code ignored;
    // Errors are ignored so that the destructor never throws.
    std::filesystem::remove_all(where, ignored);
}

tempworkdir::tempworkdir() { std::filesystem::current_path(dir.path()); }

// Leaves the directory before it is removed.
tempworkdir::~tempworkdir() {
    std::error_code ignored;
    // Moves out to the temporary root so the member tempdir, destroyed after this body runs, can
    // remove the directory.
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
}

std::vector<std::string> directorynames(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        out.push_back(e.path().filename());
    }
    // Sorted because directory_iterator yields entries in no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace torvika
