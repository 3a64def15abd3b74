#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "settings.h"

namespace torvika {
namespace {

// " 1 \r\n": a space where a plus sign would stand, or the minus sign, the
// digits, one space, CR LF.
std::string settingsline(std::int16_t value) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string line = value < 0 ? "" : " ";
    line.append(digits, end);
    line += " \r\n";
    return line;
}

// Unbuffered, so that a full disk or a size limit shows at the line it hits.
// On a file that could not be created the write fails as well (bad file
// descriptor), and that is reported as this line's failure.
int writeline(int fd, const std::string& line) {
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t n = write(fd, line.data() + done, line.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

std::vector<std::string> savesettings(Settings settings) {
    std::vector<std::string> errors;
    const int fd = open(settingsfilename, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) errors.emplace_back(std::strerror(errno));
    for (const std::int16_t value : {settings.ratemode, settings.roundmode}) {
        if (const int err = writeline(fd, settingsline(value))) {
            errors.emplace_back(std::strerror(err));
        }
    }
    if (fd >= 0 && close(fd) != 0) errors.emplace_back(std::strerror(errno));
    return errors;
}

}  // namespace torvika
