#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "replacefile.h"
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

}  // namespace

// The user has always read one message per step that failed: creating the
// file, line 1, line 2, closing it. A file that could not be created failed
// both lines as well, as a bad file descriptor; a write that stopped in the
// first line stopped the second for the same reason.
std::vector<std::string> savesettings(Settings settings) {
    const std::string first = settingsline(settings.ratemode);
    const auto error = replacefile(settingsfilename, first + settingsline(settings.roundmode));
    if (!error) return {};
    const std::string& text = error->text;
    if (error->step == SaveError::Step::create)
        return {text, std::strerror(EBADF), std::strerror(EBADF)};
    if (error->step == SaveError::Step::write && error->written < first.size()) return {text, text};
    return {text};
}

}  // namespace torvika
