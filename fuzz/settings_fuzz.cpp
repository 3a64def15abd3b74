// Arbitrary bytes as the settings file, through the loader as at start-up,
// then saved and loaded again. Works in a private temporary directory, since
// the settings file always lives in the working directory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "settingscase.h"

namespace {

std::string workdir;

void removeworkdir() {
    std::error_code ignored;
    std::filesystem::remove_all(workdir, ignored);
}

}  // namespace

// Every input replaces the settings file twice. On a disk file system each
// replacement can wait for the disk, so a memory file system is used where
// there is one. Corpus and artifact paths must be given absolute.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    workdir = base / "torvika-settings-fuzz-XXXXXX";
    if (!mkdtemp(workdir.data()) || chdir(workdir.c_str()) != 0) {
        std::perror("settings_fuzz: working directory");
        std::abort();
    }
    std::atexit(removeworkdir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto violations = torvika::runsettingscase(bytes);
    if (violations.empty()) return 0;
    for (const auto& v : violations)
        std::fprintf(stderr, "settings property failed: %s\n", v.c_str());
    std::abort();
}
