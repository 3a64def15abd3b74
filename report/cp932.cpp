#include "cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace torvika {

std::string tocp932(std::string_view utf8) {
    // "CP932", not "SHIFT_JIS": only the former has the circled digits.
    const iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("CP932: ") + std::strerror(errno));
    }
    std::string out(utf8.size() * 2 + 16,
                    '\0');  // never more bytes than UTF-8 has, but be generous
    char* in = const_cast<char*>(utf8.data());
    std::size_t inleft = utf8.size();
    char* outp = out.data();
    std::size_t outleft = out.size();
    const std::size_t rc = iconv(cd, &in, &inleft, &outp, &outleft);
    const int err = errno;
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) {
        throw std::runtime_error(std::string("CP932: ") + std::strerror(err));
    }
    out.resize(out.size() - outleft);
    return out;
}

}  // namespace torvika
