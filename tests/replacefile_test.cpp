#include "replacefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(Replacefile, AReplacedFileKeepsItsPermissions) {
    const tempworkdir dir;
    writefile("schedule.csv", "old");
    ASSERT_EQ(chmod("schedule.csv", 0640), 0);
    EXPECT_EQ(replacefile("schedule.csv", "new"), std::nullopt);
    EXPECT_EQ(readfile("schedule.csv"), "new");
    EXPECT_EQ(fs::status("schedule.csv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace torvika
