// orvel-startup-timer RUNS BUDGET -- TITLE_A PROGRAM_A [ARGS...] -- TITLE_B PROGRAM_B [ARGS...]
// Starts program A and program B in turn, RUNS times each (A, B, A, B, ...),
// on the current X display, and times each from the start of its process
// until a top-level window of its title is mapped. Taking turns run for run,
// both programs meet the same load of the machine, however it changes.
//
// At the map the program is stopped and its CPU time so far is read: the
// whole process's (all threads, from /proc/PID/stat) and its main thread's,
// the GUI thread (from /proc/PID/task/PID/schedstat). The program is then
// killed. X events are read directly, so the time is not rounded to a
// polling interval.
//
// Prints every run, both programs' medians, the ratio of B's median time to
// A's and the machine's load before and after; exits with 1 when the ratio
// is above BUDGET, 2 on a usage error, 3 when a window never showed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string title;
    std::vector<char*> command;  // null-terminated
};

struct Run {
    double ms = -1;        // start to window mapped; negative when it never showed
    double cpuMs = -1;     // the whole process's CPU time until then; negative when unread
    double guiCpuMs = -1;  // the main thread's
};

bool titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    bool same = false;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        same = title == name;
        XFree(name);
    }
    return same;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// User plus system time of the process, all its threads (live and ended).
double processCpuMs(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name, in parentheses, may hold spaces: count fields after it.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    // Fields 3..13 come before utime (14) and stime (15).
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) {
            utime = std::strtoull(field.c_str(), nullptr, 10);
        } else if (index == 15) {
            stime = std::strtoull(field.c_str(), nullptr, 10);
        }
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(ticks) : -1;
}

// The main thread's time on a CPU, in nanoseconds in the scheduler's account.
double mainThreadCpuMs(pid_t pid) {
    const std::string id = std::to_string(pid);
    std::istringstream fields(readFile("/proc/" + id + "/task/" + id + "/schedstat"));
    unsigned long long ns = 0;
    if (!(fields >> ns)) {
        return -1;
    }
    return static_cast<double>(ns) / 1e6;
}

Run timeOneRun(Display* display, const Program& program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // What the program prints is not the timer's output.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(program.command[0], program.command.data());
        std::perror("exec");
        _exit(127);
    }
    Run run;
    const int fd = ConnectionNumber(display);
    while (Clock::now() - start < std::chrono::seconds(30)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titled(display, event.xmap.window, program.title)) {
                run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (run.ms >= 0) {
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "orvel-startup-timer: \"%s\" ended before its window showed\n", program.title.c_str());
            XSelectInput(display, root, NoEventMask);
            return run;
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 20000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    // Held still while its CPU time is read, so the figures belong to the map.
    kill(child, SIGSTOP);
    if (run.ms >= 0) {
        run.cpuMs = processCpuMs(child);
        run.guiCpuMs = mainThreadCpuMs(child);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Figures {
    double ms;
    double cpuMs;
    double guiCpuMs;
};

Figures medians(const std::vector<Run>& runs) {
    std::vector<double> ms;
    std::vector<double> cpu;
    std::vector<double> gui;
    for (const Run& run : runs) {
        ms.push_back(run.ms);
        if (run.cpuMs >= 0) cpu.push_back(run.cpuMs);
        if (run.guiCpuMs >= 0) gui.push_back(run.guiCpuMs);
    }
    return {median(ms), median(cpu), median(gui)};
}

std::string loadAverage() {
    std::string load = readFile("/proc/loadavg");
    while (!load.empty() && (load.back() == '\n' || load.back() == ' ')) {
        load.pop_back();
    }
    return load.empty() ? std::string("unknown") : load;
}

// "-- TITLE PROGRAM [ARGS...]" from argv[at]; at moves past it.
bool parseProgram(int argc, char** argv, int& at, Program& program) {
    if (at + 2 >= argc || std::strcmp(argv[at], "--") != 0) {
        return false;
    }
    program.title = argv[at + 1];
    at += 2;
    while (at < argc && std::strcmp(argv[at], "--") != 0) {
        program.command.push_back(argv[at++]);
    }
    program.command.push_back(nullptr);
    return program.command.size() > 1;
}

void printRun(const char* title, const Run& run) {
    std::printf("  %-14s %7.1f ms  cpu %6.1f ms  gui thread %6.1f ms\n", title, run.ms, run.cpuMs, run.guiCpuMs);
}

}  // namespace

int main(int argc, char** argv) {
    Program base;
    Program measured;
    int at = 3;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    const double budget = argc > 2 ? std::atof(argv[2]) : 0;
    if (argc < 3 || runs < 1 || budget <= 0 || !parseProgram(argc, argv, at, base) ||
        !parseProgram(argc, argv, at, measured) || at != argc) {
        std::fprintf(stderr, "usage: %s RUNS BUDGET -- TITLE_A PROGRAM_A [ARGS...] -- TITLE_B PROGRAM_B [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("orvel-startup-timer: no X display\n", stderr);
        return 2;
    }
    const std::string loadBefore = loadAverage();
    std::vector<Run> baseRuns;
    std::vector<Run> measuredRuns;
    for (int i = 0; i < runs; ++i) {
        std::printf("run %d:\n", i + 1);
        for (const Program* program : {&base, &measured}) {
            const Run run = timeOneRun(display, *program);
            if (run.ms < 0) {
                std::fprintf(stderr, "orvel-startup-timer: no window titled \"%s\" within 30 s\n",
                             program->title.c_str());
                XCloseDisplay(display);
                return 3;
            }
            printRun(program->title.c_str(), run);
            std::fflush(stdout);
            (program == &base ? baseRuns : measuredRuns).push_back(run);
        }
    }
    XCloseDisplay(display);
    const Figures a = medians(baseRuns);
    const Figures b = medians(measuredRuns);
    const double ratio = b.ms / a.ms;
    std::printf("median over %d runs each:\n", runs);
    std::printf("  %-14s %7.1f ms  cpu %6.1f ms  gui thread %6.1f ms\n", base.title.c_str(), a.ms, a.cpuMs, a.guiCpuMs);
    std::printf("  %-14s %7.1f ms  cpu %6.1f ms  gui thread %6.1f ms\n", measured.title.c_str(), b.ms, b.cpuMs,
                b.guiCpuMs);
    std::printf("ratio: %.2f (budget %.2f)\n", ratio, budget);
    std::printf("load average before: %s, after: %s (%ld processors)\n", loadBefore.c_str(), loadAverage().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN));
    if (ratio > budget) {
        std::fprintf(stderr, "start-up over budget: %.2f x %s > %.2f\n", ratio, base.title.c_str(), budget);
        return 1;
    }
    return 0;
}
