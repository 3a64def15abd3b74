#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvika {

// Why a file could not be replaced: the step that failed and the system's
// description of its error, which is what the user is shown.
struct SaveError {
    enum class Step {
        create,  // the file in place cannot be written, or the new one not made
        write,   // writing the bytes, of which `written` went to the file
        finish,  // flushing to the disk, closing, putting the new file in place
    };
    Step step;
    std::size_t written;
    std::string text;
};

// Replaces the file at path with the bytes. They go to a new file beside it,
// which is flushed to the disk and renamed over the old one only once every
// byte is written, so a full disk, a size limit or a crash leaves the old file
// whole. After a failure no new file is left behind. A file in place that may
// not be written (write-protected, for root too, a directory, a pipe nobody
// reads) is reported at once and left as it is; a device or a pipe someone
// reads is written to, not replaced. A file that may be written in a folder
// that takes no new file, or where it may not be replaced (the sticky bit), is
// written over in place, where a failure halfway leaves it short. A link is
// followed, also to a file not made yet, and a file replaced keeps its
// permissions.
std::optional<SaveError> replacefile(const std::string& path, std::string_view bytes);

}  // namespace torvika
