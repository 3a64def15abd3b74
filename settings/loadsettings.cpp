#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "parsenum.h"
#include "settings.h"

namespace torvika {
namespace {

// The file holds two short lines; anything past this is not ours to read, and
// the bound keeps start-up quick whatever has been put under that name.
constexpr std::size_t maxsettingsbytes = 4096;

bool isblank(char c) { return c == ' ' || c == '\t'; }
bool islineend(char c) { return c == '\r' || c == '\n'; }

// Takes the next field off the front of rest. The field starts after blanks
// and line breaks and ends at a blank, a comma or a line end; a comma after
// it, blanks before the comma included, belongs to the separator.
std::string_view nextfield(std::string_view& rest) {
    std::size_t start = 0;
    while (start < rest.size() && (isblank(rest[start]) || islineend(rest[start]))) ++start;
    std::size_t end = start;
    while (end < rest.size() && !isblank(rest[end]) && !islineend(rest[end]) && rest[end] != ',')
        ++end;
    const std::string_view field = rest.substr(start, end - start);
    std::size_t next = end;
    while (next < rest.size() && isblank(rest[next])) ++next;
    if (next < rest.size() && rest[next] == ',') ++next;
    rest.remove_prefix(next);
    return field;
}

// parsenum reads text that is no number as 0; a hand-edited word must not
// turn into a setting nobody chose, so the field has to start like a decimal
// number.
bool beginswithnumber(std::string_view field) {
    if (!field.empty() && (field[0] == '+' || field[0] == '-')) field.remove_prefix(1);
    if (!field.empty() && field[0] == '.') field.remove_prefix(1);
    return !field.empty() && isdigit10(field[0]);
}

void readfield(std::string_view& rest, std::int16_t& setting) {
    const std::string_view field = nextfield(rest);
    if (!beginswithnumber(field)) return;
    if (const auto value = toint16(parsenum(field))) setting = *value;
}

std::string readupto(int fd, std::size_t limit) {
    std::string bytes(limit, '\0');
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

Settings readsettings(std::string_view bytes, Settings kept) {
    readfield(bytes, kept.ratemode);
    readfield(bytes, kept.roundmode);
    return kept;
}

Settings loadsettings(Settings kept) {
    // Non-blocking so that a pipe or device under that name cannot stall
    // start-up; only a regular file is read.
    const int fd = open(settingsfilename, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return kept;
    struct stat st {};
    std::string bytes;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes = readupto(fd, maxsettingsbytes);
    close(fd);
    return readsettings(bytes, kept);
}

}  // namespace torvika
