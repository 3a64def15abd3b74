#pragma once

#include <sys/resource.h>

#include <csignal>

namespace torvika {

// Lowers the file-size limit for its lifetime. Going past the limit then fails
// the write with EFBIG instead of ending the process with SIGXFSZ. The tests
// run as root, whom permissions do not stop, so this is how a write is made to
// fail half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
        savedhandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedhandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*savedhandler)(int);
};

}  // namespace torvika
