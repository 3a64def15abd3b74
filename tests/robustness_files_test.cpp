// The report and the settings file written under real failures of the file
// system. Each case runs in a child process, as the unprivileged user
// "nobody" when the tests run as root (root ignores permission bits), and
// reports back what the user was told and what is on disk afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "plan.h"
#include "report.h"
#include "settings.h"
#include "settings_testsupport.h"

namespace torvika {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// What one failing write left behind, as seen from inside the child.
struct Outcome {
    bool ran = false;                 // false: the child could not set the case up
    bool nodisk = false;              // no tiny file system could be mounted
    std::string why;                  // why not
    std::vector<std::string> errors;  // the texts the user is shown
    std::string file;                 // the file's bytes afterwards, or a description
    std::vector<std::string> before;  // the working directory's names before the write
    std::vector<std::string> after;   // and after it
};

// The child's outcome goes to the parent as length-prefixed strings.
void putstring(std::string& out, const std::string& s) {
    out += std::to_string(s.size()) + ':' + s;
}

std::string getstring(std::string_view& in) {
    const std::size_t colon = in.find(':');
    const std::size_t n = std::stoul(std::string(in.substr(0, colon)));
    std::string s(in.substr(colon + 1, n));
    in.remove_prefix(colon + 1 + n);
    return s;
}

void putlist(std::string& out, const std::vector<std::string>& list) {
    putstring(out, std::to_string(list.size()));
    for (const auto& s : list) putstring(out, s);
}

std::vector<std::string> getlist(std::string_view& in) {
    std::vector<std::string> list(std::stoul(getstring(in)));
    for (auto& s : list) s = getstring(in);
    return list;
}

std::string encode(const Outcome& o) {
    std::string out;
    putstring(out, o.ran ? "1" : "0");
    putstring(out, o.nodisk ? "1" : "0");
    putstring(out, o.why);
    putlist(out, o.errors);
    putstring(out, o.file);
    putlist(out, o.before);
    putlist(out, o.after);
    return out;
}

Outcome decode(std::string_view in) {
    Outcome o;
    o.ran = getstring(in) == "1";
    o.nodisk = getstring(in) == "1";
    o.why = getstring(in);
    o.errors = getlist(in);
    o.file = getstring(in);
    o.before = getlist(in);
    o.after = getlist(in);
    return o;
}

std::string describefile(const char* name) {
    struct stat st {};
    if (lstat(name, &st) != 0) return "(no file)";
    if (S_ISDIR(st.st_mode)) return "(a directory)";
    return readfile(name);
}

// A file system of its own, a few pages large, mounted over the working
// directory for this child only. Needs the right to mount.
std::string mounttinydisk(const std::string& dir) {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("private mounts: ") + std::strerror(errno);
    }
    const std::string options =
        "size=32k,mode=0755,uid=" + std::to_string(nobody) + ",gid=" + std::to_string(nobody);
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string("mount: ") + std::strerror(errno);
    }
    return {};
}

struct Fault {
    bool tinydisk = false;        // run on a file system of its own
    std::function<void()> setup;  // as the user, in the working directory
};

Outcome failed(const std::string& why) {
    Outcome o;
    o.why = why;
    return o;
}

// Runs setup, then write, in a child process working in dir; the parent gets
// the outcome. The child must end normally: the program keeps running.
Outcome inchild(const std::string& dir, const Fault& fault,
                const std::function<std::vector<std::string>()>& write, const char* filename) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return failed("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        Outcome o;
        if (fault.tinydisk) {
            o.why = mounttinydisk(dir);
            o.nodisk = !o.why.empty();
        }
        if (o.why.empty() && chdir(dir.c_str()) != 0) o.why = "chdir failed";
        if (o.why.empty()) try {
                runasordinaryuser();
                fault.setup();
                o.before = directorynames();
                o.errors = write();
                o.file = describefile(filename);
                o.after = directorynames();
                o.ran = true;
            } catch (const std::exception& e) {
                o.why = e.what();
            }
        const std::string bytes = encode(o);
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(pipefd[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipefd[1]);
    std::string bytes;
    char buf[4096];
    for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) bytes.append(buf, n);
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.empty()) {
        return failed("the child did not end normally (status " + std::to_string(status) + ")");
    }
    return decode(bytes);
}

// A working directory the user owns, under the system's temporary directory.
class Workdir {
public:
    Workdir() {
        std::string pattern = fs::temp_directory_path() / "torvika-faults-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        path_ = pattern;
        if (geteuid() == 0 && chown(path_.c_str(), nobody, nobody) != 0) {
            throw std::runtime_error("cannot hand the directory to nobody");
        }
    }
    ~Workdir() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Setting a case up happens in the child, where a failed check cannot be
// reported by the test framework; it ends the case with the reason instead.
void must(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void readonlydirectory() { must(chmod(".", 0555) == 0, "chmod"); }

// Going past the limit then fails the write with EFBIG instead of ending the
// process with SIGXFSZ.
void filesizelimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    must(setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit");
}

// Takes every free block of the file system with a file of its own.
void filldisk() {
    const int fd = open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    must(fd >= 0, "filler");
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
}

std::vector<std::string> texts(std::initializer_list<int> errors) {
    std::vector<std::string> out;
    for (const int e : errors) out.emplace_back(std::strerror(e));
    return out;
}

struct FaultCase {
    const char* rule;
    Fault fault;
    std::vector<std::string> errors;  // shown to the user, one per failing step
    const char* file;                 // the file afterwards
};

std::string ruleof(const testing::TestParamInfo<FaultCase>& info) { return info.param.rule; }

Plan example() {
    return std::get<Plan>(computeplan({100000, 10000, 0, 15, 12, 200000, 400000}, {}));
}

class ReportFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ReportFaults, ShowTheSystemsTextAndKeepTheOldReport) {
    const Workdir dir;
    const Outcome o = inchild(
        dir.path(), GetParam().fault,
        [] {
            const auto error = writereport(example());
            return error ? std::vector{error->text} : std::vector<std::string>{};
        },
        reportfilename);
    if (o.nodisk) GTEST_SKIP() << "no tiny file system: " << o.why;
    ASSERT_TRUE(o.ran) << o.why;
    EXPECT_EQ(o.errors, GetParam().errors);
    EXPECT_EQ(o.file, GetParam().file);
    EXPECT_EQ(o.after, o.before) << "a failed write leaves no file behind";
}

void oldreport() { writefile(reportfilename, "old report"); }

INSTANTIATE_TEST_SUITE_P(Failures, ReportFaults,
                         testing::Values(FaultCase{"read_only_working_directory",
                                                   {false, readonlydirectory},
                                                   texts({EACCES}),
                                                   "(no file)"},
                                         FaultCase{"write_protected_report",
                                                   {false,
                                                    [] {
                                                        oldreport();
                                                        must(chmod(reportfilename, 0444) == 0,
                                                             "chmod");
                                                    }},
                                                   texts({EACCES}),
                                                   "old report"},
                                         FaultCase{"file_size_limit_in_mid_report",
                                                   {false,
                                                    [] {
                                                        oldreport();
                                                        filesizelimit(100);
                                                    }},
                                                   texts({EFBIG}),
                                                   "old report"},
                                         FaultCase{"full_disk",
                                                   {true,
                                                    [] {
                                                        oldreport();
                                                        filldisk();
                                                    }},
                                                   texts({ENOSPC}),
                                                   "old report"}),
                         ruleof);

class SettingsFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(SettingsFaults, ShowTheSystemsTextAndKeepTheOldFile) {
    const Workdir dir;
    const Outcome o = inchild(
        dir.path(), GetParam().fault,
        [] {
            return savesettings({1, 2});
        },
        settingsfilename);
    if (o.nodisk) GTEST_SKIP() << "no tiny file system: " << o.why;
    ASSERT_TRUE(o.ran) << o.why;
    EXPECT_EQ(o.errors, GetParam().errors);
    EXPECT_EQ(o.file, GetParam().file);
    EXPECT_EQ(o.after, o.before) << "a failed save leaves no file behind";
}

constexpr const char* oldsettings = " 0 \r\n 0 \r\n";

void writeoldsettings() { writefile(settingsfilename, oldsettings); }

// Each failure in the order the dialog shows them: creating, line 1, line 2,
// closing. A file that cannot be created fails both lines as a bad
// descriptor. A folder that takes no new file still has the user's own file
// written over.
INSTANTIATE_TEST_SUITE_P(
    Failures, SettingsFaults,
    testing::Values(FaultCase{"read_only_working_directory_over_the_users_own_file",
                              {false,
                               [] {
                                   writeoldsettings();
                                   readonlydirectory();
                               }},
                              {},
                              " 1 \r\n 2 \r\n"},
                    FaultCase{"read_only_working_directory_without_a_file",
                              {false, readonlydirectory},
                              texts({EACCES, EBADF, EBADF}),
                              "(no file)"},
                    FaultCase{"directory_in_place_of_the_file",
                              {false, [] { must(mkdir(settingsfilename, 0755) == 0, "mkdir"); }},
                              texts({EISDIR, EBADF, EBADF}),
                              "(a directory)"},
                    FaultCase{"write_protected_file",
                              {false,
                               [] {
                                   writeoldsettings();
                                   must(chmod(settingsfilename, 0444) == 0, "chmod");
                               }},
                              texts({EACCES, EBADF, EBADF}),
                              oldsettings},
                    FaultCase{"full_disk",
                              {true,
                               [] {
                                   writeoldsettings();
                                   filldisk();
                               }},
                              texts({ENOSPC, ENOSPC}),
                              oldsettings},
                    FaultCase{"file_size_limit_in_the_second_line",
                              {false,
                               [] {
                                   writeoldsettings();
                                   filesizelimit(7);
                               }},
                              texts({EFBIG}),
                              oldsettings}),
    ruleof);

}  // namespace
}  // namespace torvika
