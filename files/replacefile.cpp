#include "replacefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace torvika {
namespace {

using Step = SaveError::Step;

SaveError failure(Step step, int err, std::size_t written = 0) {
    return {step, written, std::strerror(err)};
}

// The file a link points to gets the new bytes, and the link stays. A link to
// a file not made yet makes that file, as writing through the link would.
std::string linktarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target = path;
    // No more links in a row than the system itself follows; a loop is then
    // reported when the file is opened.
    for (int links = 0; links < 40; ++links) {
        if (char* const real = realpath(target.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = target.parent_path() / next;  // an absolute next replaces the whole
    }
    return target;
}

// What opening the file in place for writing would meet: a write-protected
// file, a directory under that name. Non-blocking, so that a pipe under that
// name cannot hold up the save. A file no one may write was protected on
// purpose, so it counts as write-protected for root too, whom permission bits
// do not stop.
int inplaceerror(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    struct stat st {};
    const bool protectedfile =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
    close(fd);
    return protectedfile ? EACCES : 0;
}

// Going on after a short or interrupted write, so that a full disk or a size
// limit shows at the byte it hits.
std::optional<SaveError> writeall(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(Step::write, errno, written);
        written += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// Flushed to the disk before the rename, so that a crash cannot leave an
// empty file where the old one was.
std::optional<SaveError> flush(int fd) {
    int err = fsync(fd) != 0 ? errno : 0;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err != 0) return failure(Step::finish, err);
    return std::nullopt;
}

bool isdeviceorpipe(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// The folder, not the file, refused the new file or its rename over the old
// one: the file is there to be written over.
bool refusedbyfolder(int err, const std::string& path) {
    struct stat st {};
    return (err == EACCES || err == EPERM) && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A device or a pipe someone reads (a settings file linked to /dev/null, say)
// takes the bytes as they are written: a file put in its place would take it
// away from everything else that uses it.
std::optional<SaveError> writeinplace(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(Step::create, errno);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto error = writeall(fd, bytes);
    if (close(fd) != 0 && !error) error = failure(Step::finish, errno);
    return error;
}

// A folder the user may not add files to, or where others' files may not be
// replaced (a shared folder with the sticky bit), can still hold a file they
// may write: a shop's folder set up by its administrator, with torvk.inf and
// calc.txt handed over to the clerk. That file is written over where it is,
// flushed to the disk; only here can a failure or a crash halfway leave it
// short.
std::optional<SaveError> writeover(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(Step::create, errno);
    auto error = writeall(fd, bytes);
    if (!error && fsync(fd) != 0) error = failure(Step::finish, errno);
    if (close(fd) != 0 && !error) error = failure(Step::finish, errno);
    return error;
}

// The new file's name is short whatever the target's, so that a name as long
// as the system allows can still be saved under; the dot keeps it out of the
// file dialogs while it is there.
int createbeside(const std::string& target, std::string& temp) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const std::string stem = ".torvika-" + std::to_string(getpid()) + "-";
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = folder / (stem + std::to_string(attempt) + ".tmp");
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

}  // namespace

std::optional<SaveError> replacefile(const std::string& path, std::string_view bytes) {
    const std::string target = linktarget(path);
    if (const int err = inplaceerror(target)) return failure(Step::create, err);
    if (isdeviceorpipe(target)) return writeinplace(target, bytes);
    std::string temp;
    const int fd = createbeside(target, temp);
    if (fd < 0) {
        const int err = errno;
        if (refusedbyfolder(err, target)) return writeover(target, bytes);
        return failure(Step::create, err);
    }

    struct stat old {};
    if (stat(target.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
    auto error = writeall(fd, bytes);
    if (error) {
        close(fd);
    } else {
        error = flush(fd);
    }
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        unlink(temp.c_str());
        if (refusedbyfolder(err, target)) return writeover(target, bytes);
        return failure(Step::finish, err);
    }
    if (error) unlink(temp.c_str());
    return error;
}

}  // namespace torvika
