/*
 * Writes the view in a loop, retrying after EINTR and dropping whatever each short write accepted,
 * until nothing is left.
 */
#include "writeall.h"

#include <unistd.h>

#include <cerrno>

namespace torvika {

int writeall(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace torvika
