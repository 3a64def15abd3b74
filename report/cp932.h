#pragma once

#include <string>
#include <string_view>

namespace torvika {

// Converts UTF-8 text to Windows code page 932 (Shift_JIS with the Windows
// extensions such as ①). Throws std::runtime_error when the text has a
// character the code page lacks or the converter is unavailable.
std::string tocp932(std::string_view utf8);

}  // namespace torvika
