#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "settings.h"
#include "writeall.h"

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

// Saving never writes into the file in place: the two lines go to a new file
// beside it, which replaces it only once it is complete and on the disk. A
// full disk, a size limit or a crash therefore leaves the old settings whole.
std::string tempname() { return std::string(settingsfilename) + ".tmp" + std::to_string(getpid()); }

// Where the file in place could not be opened for writing (write-protected,
// a directory under that name), creating it anew fails with that error and
// the file stays as it is. Non-blocking, so that a pipe under that name
// cannot hold up the dialog.
int inplaceerror() {
    const int fd = open(settingsfilename, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
        return 0;
    }
    return errno == ENOENT ? 0 : errno;
}

// The creating step: the descriptor of the new file, or -1 and the error.
int createnew(const std::string& temp, int& err) {
    err = inplaceerror();
    if (err != 0) return -1;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) err = errno;
    return fd;
}

// The closing step: flushing to the disk and putting the new file in place
// belong to it. Only a file whose lines were all written replaces the old one.
int closeandreplace(int fd, const std::string& temp, bool written) {
    int err = written && fsync(fd) != 0 ? errno : 0;
    if (close(fd) != 0 && err == 0) err = errno;
    if (written && err == 0 && std::rename(temp.c_str(), settingsfilename) != 0) err = errno;
    return err;
}

void note(std::vector<std::string>& errors, int err) {
    if (err != 0) errors.emplace_back(std::strerror(err));
}

}  // namespace

// On a file that could not be created the lines fail as well (bad file
// descriptor), each reported as its own step, as the user has always seen it.
std::vector<std::string> savesettings(Settings settings) {
    std::vector<std::string> errors;
    const std::string temp = tempname();
    int err = 0;
    const int fd = createnew(temp, err);
    note(errors, err);
    for (const std::int16_t value : {settings.ratemode, settings.roundmode}) {
        note(errors, writeall(fd, settingsline(value)));
    }
    if (fd >= 0) {
        note(errors, closeandreplace(fd, temp, errors.empty()));
        if (!errors.empty()) unlink(temp.c_str());
    }
    return errors;
}

}  // namespace torvika
