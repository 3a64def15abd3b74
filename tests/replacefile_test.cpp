#include "replacefile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "settings_testsupport.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

// What a file chosen in a save dialog may be: a link to the real file, or a
// file the user has made private. Replacing it changes its bytes only.
TEST(Replacefile, ALinkIsFollowedAndStays) {
    const tempworkdir dir;
    writefile("quote.pdf", "old");
    fs::create_symlink("quote.pdf", "link.pdf");
    EXPECT_EQ(replacefile("link.pdf", "new"), std::nullopt);
    EXPECT_EQ(readfile("quote.pdf"), "new");
    EXPECT_TRUE(fs::is_symlink("link.pdf"));
    EXPECT_EQ(directorynames(), (std::vector<std::string>{"link.pdf", "quote.pdf"}));
}

// Writing through a link to a file not made yet makes the file, in a chain of
// links too; the links stay.
TEST(Replacefile, ALinkToAFileNotMadeYetMakesIt) {
    const tempworkdir dir;
    fs::create_directory("sub");
    fs::create_symlink("sub/report.txt", "calc.txt");
    fs::create_symlink("../calc.txt", "sub/link.txt");
    EXPECT_EQ(replacefile("sub/link.txt", "first"), std::nullopt);
    EXPECT_EQ(readfile("sub/report.txt"), "first");
    fs::remove("sub/report.txt");
    EXPECT_EQ(replacefile("calc.txt", "second"), std::nullopt);
    EXPECT_EQ(readfile("sub/report.txt"), "second");
    EXPECT_TRUE(fs::is_symlink("calc.txt"));
    EXPECT_TRUE(fs::is_symlink("sub/link.txt"));
    EXPECT_EQ(directorynames(), (std::vector<std::string>{"calc.txt", "sub"}));
}

// A loop of links cannot be written through, and is left as it is.
TEST(Replacefile, ALoopOfLinksIsReported) {
    const tempworkdir dir;
    fs::create_symlink("b.txt", "a.txt");
    fs::create_symlink("a.txt", "b.txt");
    const auto error = replacefile("a.txt", "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step, SaveError::Step::create);
    EXPECT_EQ(error->text, std::strerror(ELOOP));
    EXPECT_EQ(fs::read_symlink("a.txt"), "b.txt");
    EXPECT_EQ(directorynames(), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// Root may write any file, but one that no one may write was protected on
// purpose: it is reported as it is to every other user, and kept.
TEST(Replacefile, AFileNoOneMayWriteIsKeptForRootToo) {
    const tempworkdir dir;
    writefile("calc.txt", "old");
    ASSERT_EQ(chmod("calc.txt", 0444), 0);
    const auto error = replacefile("calc.txt", "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step, SaveError::Step::create);
    EXPECT_EQ(error->text, std::strerror(EACCES));
    EXPECT_EQ(readfile("calc.txt"), "old");
    EXPECT_EQ(directorynames(), std::vector<std::string>{"calc.txt"});
}

TEST(Replacefile, AReplacedFileKeepsItsPermissions) {
    const tempworkdir dir;
    writefile("schedule.csv", "old");
    ASSERT_EQ(chmod("schedule.csv", 0640), 0);
    EXPECT_EQ(replacefile("schedule.csv", "new"), std::nullopt);
    EXPECT_EQ(readfile("schedule.csv"), "new");
    EXPECT_EQ(fs::status("schedule.csv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The new bytes are written beside the file under a name of their own, which
// must fit wherever the file's own name fits.
TEST(Replacefile, ANameAsLongAsTheSystemAllowsIsReplaced) {
    const tempworkdir dir;
    const std::string name = std::string(NAME_MAX - 9, 'a') + ".torvika";
    ASSERT_EQ(name.size(), std::size_t{NAME_MAX - 1});
    EXPECT_EQ(replacefile(name, "first"), std::nullopt);
    EXPECT_EQ(replacefile(name, "second"), std::nullopt);
    EXPECT_EQ(readfile(name), "second");
    EXPECT_EQ(directorynames(), std::vector<std::string>{name});
}

// A settings file linked to a pipe (or to /dev/null) sends its bytes there; a
// file put in the pipe's place would cut off whoever reads it.
TEST(Replacefile, APipeSomeoneReadsGetsTheBytesAndStays) {
    const tempworkdir dir;
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    fs::create_symlink("pipe", "torvk.inf");
    const int reader = open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(replacefile("torvk.inf", " 1 \r\n 2 \r\n"), std::nullopt);
    char got[32] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 10);
    close(reader);
    EXPECT_STREQ(got, " 1 \r\n 2 \r\n");
    EXPECT_TRUE(fs::is_fifo("pipe"));
    EXPECT_EQ(directorynames(), (std::vector<std::string>{"pipe", "torvk.inf"}));
}

// A folder that takes no new file: write permission taken away, or for root,
// whom permissions do not stop, the folder made immutable. Given back at the
// end, so that the folder can be removed.
class ClosedFolder {
public:
    explicit ClosedFolder(const char* path) : fd(open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (geteuid() != 0) {
            closed = chmod(path, 0555) == 0;
        } else if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            int immutable = flags | FS_IMMUTABLE_FL;
            closed = ioctl(fd, FS_IOC_SETFLAGS, &immutable) == 0;
        }
    }
    ~ClosedFolder() {
        if (geteuid() != 0)
            fchmod(fd, 0755);
        else if (closed)
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        close(fd);
    }
    bool closed = false;

private:
    int fd;
    int flags = 0;
};

// The administrator's folder with the clerk's files: the file there is written
// over, a file not there yet cannot be made.
TEST(Replacefile, AFolderThatTakesNoNewFileStillHasItsFilesWritten) {
    const tempworkdir dir;
    fs::create_directory("shop");
    writefile("shop/torvk.inf", "old settings that are longer");
    const ClosedFolder shop("shop");
    if (!shop.closed) GTEST_SKIP() << "this file system cannot close a folder to root";
    EXPECT_EQ(replacefile("shop/torvk.inf", " 1 \r\n 2 \r\n"), std::nullopt);
    EXPECT_EQ(readfile("shop/torvk.inf"), " 1 \r\n 2 \r\n");
    const auto error = replacefile("shop/calc.txt", "report");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step, SaveError::Step::create);
    EXPECT_EQ(directorynames("shop"), std::vector<std::string>{"torvk.inf"});
}

// A shared folder with the sticky bit, where no one may replace another's
// file: the clerk's own file there, handed over by the administrator, is
// written over.
TEST(Replacefile, AFileHandedOverInASharedFolderIsWrittenOver) {
    const passwd* clerk = getpwnam("nobody");
    if (geteuid() != 0 || !clerk) GTEST_SKIP() << "needs root to hand a file to another user";
    const tempworkdir dir;
    ASSERT_EQ(chmod(".", 0755), 0);
    fs::create_directory("shared");
    ASSERT_EQ(chmod("shared", 01777), 0);
    writefile("shared/calc.txt", "old");
    ASSERT_EQ(chmod("shared/calc.txt", 0666), 0);

    const pid_t child = fork();
    if (child == 0) {
        const bool clerks = setgid(clerk->pw_gid) == 0 && setuid(clerk->pw_uid) == 0;
        _exit(clerks && !replacefile("shared/calc.txt", "new") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readfile("shared/calc.txt"), "new");
    EXPECT_EQ(directorynames("shared"), std::vector<std::string>{"calc.txt"});
}

}  // namespace
}  // namespace torvika
