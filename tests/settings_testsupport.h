#pragma once

#include <string>
#include <vector>

#include "testfiles.h"

namespace torvika {

// Started as root, the test process carries on as the unprivileged user
// "nobody": root ignores permission bits, and a write-protected settings file
// must fail for the test as it does for the people who use the program.
void runasordinaryuser();

// A fresh, empty directory under the system's temporary directory for the
// life of the object.
class tempdir {
public:
    tempdir();
    ~tempdir();
    tempdir(const tempdir&) = delete;
    tempdir& operator=(const tempdir&) = delete;
    const std::string& path() const { return where; }

private:
    std::string where;
};

// A temporary directory that is the working directory for the life of the
// object; the settings file is read and written there.
class tempworkdir {
public:
    tempworkdir();
    ~tempworkdir();

private:
    tempdir dir;
};

// The names in a folder (the working directory unless named), sorted: what a
// save left behind.
std::vector<std::string> directorynames(const std::filesystem::path& folder = ".");

}  // namespace torvika
