// firstframe: starts a program on the X display named by DISPLAY and reports
// how long it took until its window was mapped and first painted, and its
// peak resident memory then.
//
//   firstframe [--settle MS] WORKDIR PROGRAM [ARG...]
//
// Prints one line: milliseconds from exec to the first frame, milliseconds
// from exec to the map, the program's processor time until the first frame in
// milliseconds, VmHWM in KiB at the first frame, and VmHWM in KiB MS
// milliseconds later (default 500), while the program goes on running, and
// the page faults it took until the first frame.
//
// Nothing is timed by sleeping or polling: the root window reports the map of
// the program's top-level window (SubstructureNotify), and a Damage object on
// the root reports the first drawing into it (DamageNotify). Expose would only
// say that painting is wanted, not that it happened. Qt windows have no
// background for the server to fill on the map, so that damage is the
// program's own frame; run it on an X server of its own (Xvfb), where nothing
// else draws.

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int timeoutms = 20000;

double nowms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "firstframe: %s\n", why.c_str());
    std::exit(1);
}

// Processor time of all the program's threads so far, in milliseconds: less
// disturbed than the elapsed time when other work shares the machine.
double cpums(pid_t pid) {
    double ns = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double oncpu = 0;
        if (schedstat >> oncpu) ns += oncpu;
    }
    return ns / 1e6;
}

// Minor and major page faults of all the program's threads so far: each costs
// the time of a trap and often of zeroing or reading a page, which the
// processor time alone hides in the kernel's share.
long pagefaults(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name in parentheses, which may hold
    // spaces: state, ppid, pgrp, session, tty, tpgid, flags, minflt, cminflt,
    // majflt.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skip;
    long minflt = 0, cminflt = 0, majflt = 0;
    for (int i = 0; i < 7; ++i) fields >> skip;
    fields >> minflt >> cminflt >> majflt;
    return minflt + majflt;
}

long vmhwm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Display {
    xcb_connection_t* conn;
    xcb_window_t root;
    std::uint8_t damageevent;  // first event code of the DAMAGE extension
};

Display connect() {
    Display d{};
    d.conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d.conn)) fail("cannot open the display");
    d.root = xcb_setup_roots_iterator(xcb_get_setup(d.conn)).data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(d.conn, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    d.damageevent = damage->first_event;
    // The server serves DAMAGE requests only to clients that said which version they speak.
    std::free(xcb_damage_query_version_reply(
        d.conn,
        xcb_damage_query_version(d.conn, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.conn, d.root, XCB_CW_EVENT_MASK, &mask);
    // Damage on the root window takes in the drawing into every window on the
    // screen, so no frame can pass before a new window is being watched.
    xcb_damage_create(d.conn, xcb_generate_id(d.conn), d.root,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip, so both are in force before the program starts.
    std::free(xcb_get_input_focus_reply(d.conn, xcb_get_input_focus(d.conn), nullptr));
    return d;
}

struct Child {
    pid_t pid;
    int pidfd;                      // readable once the program has ended
    const volatile double* execat;  // the moment just before exec
};

// Starts the program in workdir. The child writes the moment it execs into
// memory shared with this process.
Child launch(const char* workdir, char** argv) {
    // Resolved before the child changes directory.
    char* const program = realpath(argv[0], nullptr);
    if (!program) fail(std::string(argv[0]) + ": " + std::strerror(errno));
    auto* shared = static_cast<double*>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared == MAP_FAILED) fail(std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) fail(std::strerror(errno));
    if (pid == 0) {
        if (chdir(workdir) != 0) _exit(126);
        *shared = nowms();
        execv(program, argv);
        _exit(127);
    }
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) fail(std::strerror(errno));
    std::free(program);
    return {pid, pidfd, shared};
}

struct Watch {
    bool mapped = false;
    double mapat = 0;
    double frameat = 0;
};

void onmap(Watch& w, const xcb_map_notify_event_t* ev) {
    if (w.mapped || ev->override_redirect) return;
    w.mapped = true;
    w.mapat = nowms();
}

// Drawing before the map cannot be seen, so it is no frame.
void ondamage(Watch& w) {
    if (w.mapped && w.frameat == 0) w.frameat = nowms();
}

// Handles events until the first frame, or until deadline when one is given.
void pump(const Display& d, const Child& child, Watch& w, double deadline) {
    const int fd = xcb_get_file_descriptor(d.conn);
    while (deadline > 0 ? nowms() < deadline : w.frameat == 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ev(xcb_poll_for_event(d.conn),
                                                                      &std::free);
        if (!ev) {
            if (xcb_connection_has_error(d.conn)) fail("lost the display");
            pollfd p[2] = {{fd, POLLIN, 0}, {child.pidfd, POLLIN, 0}};
            const int wait = deadline > 0 ? static_cast<int>(deadline - nowms()) + 1 : timeoutms;
            if (poll(p, 2, wait) == 0 && deadline <= 0) fail("no frame within the time limit");
            if (p[1].revents) fail("the program ended before it was measured");
            continue;
        }
        const std::uint8_t type = ev->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            onmap(w, reinterpret_cast<xcb_map_notify_event_t*>(ev.get()));
        } else if (type == d.damageevent + XCB_DAMAGE_NOTIFY) {
            ondamage(w);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int settlems = 500;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settlems = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first < 2) fail("usage: firstframe [--settle MS] WORKDIR PROGRAM [ARG...]");

    const Display d = connect();
    const Child child = launch(argv[first], argv + first + 1);
    Watch w;
    pump(d, child, w, 0);
    const double cpu = cpums(child.pid);
    const long hwm = vmhwm(child.pid);
    const long faults = pagefaults(child.pid);
    pump(d, child, w, nowms() + settlems);
    const long settled = vmhwm(child.pid);
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    const double t0 = *child.execat;
    std::printf("%.2f %.2f %.2f %ld %ld %ld\n", w.frameat - t0, w.mapat - t0, cpu, hwm, settled,
                faults);
    xcb_disconnect(d.conn);
    return 0;
}
