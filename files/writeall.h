#pragma once

#include <string_view>

namespace torvika {

// Writes every byte to the open file, going on after a short or interrupted
// write. Returns 0, or the error of the write that failed: a full disk or a
// size limit shows at the bytes it hits, and a descriptor that is not open
// fails as a bad file descriptor.
int writeall(int fd, std::string_view bytes);

}  // namespace torvika
