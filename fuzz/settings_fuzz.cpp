// Arbitrary bytes as the settings file, through the loader as at start-up,
// then saved and loaded again. Each input is run in a private temporary
// directory, since the settings file always lives in the working directory.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settingscase.h"

namespace {

std::string workdir;
int startdir = -1;

void removeworkdir() {
    std::error_code ignored;
    std::filesystem::remove_all(workdir, ignored);
}

[[noreturn]] void fail(const char* what) {
    std::perror(what);
    std::abort();
}

// The fuzzer writes its corpus and findings between inputs, at the paths it
// was given, so each input returns to the directory it was started in.
std::vector<std::string> runinworkdir(std::string_view bytes) {
    if (chdir(workdir.c_str()) != 0) fail("settings_fuzz: working directory");
    auto violations = torvika::runsettingscase(bytes);
    if (fchdir(startdir) != 0) fail("settings_fuzz: starting directory");
    return violations;
}

}  // namespace

// Every input replaces the settings file twice. On a disk file system each
// replacement can wait for the disk, so a memory file system is used where
// there is one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    workdir = base / "torvika-settings-fuzz-XXXXXX";
    startdir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (startdir < 0 || !mkdtemp(workdir.data())) fail("settings_fuzz: working directory");
    std::atexit(removeworkdir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto violations =
        runinworkdir(std::string_view(reinterpret_cast<const char*>(data), size));
    if (violations.empty()) return 0;
    for (const auto& v : violations)
        std::fprintf(stderr, "settings property failed: %s\n", v.c_str());
    std::abort();
}
