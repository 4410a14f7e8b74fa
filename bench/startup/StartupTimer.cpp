// orvel-startup-timer TITLE RUNS -- PROGRAM [ARGS...]
// Starts the program RUNS times on the current X display and prints, for each
// run and as a median, the milliseconds from the start of the process until a
// top-level window titled TITLE is mapped. The program is killed after each
// run. X events are read directly, so the time is not rounded to a polling
// interval.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    bool same = false;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        same = title == name;
        XFree(name);
    }
    return same;
}

// Milliseconds until the window is mapped, or a negative value after 30 s.
double timeOneRun(Display* display, const std::string& title, char** command) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror("exec");
        _exit(127);
    }
    double result = -1;
    const int fd = ConnectionNumber(display);
    while (Clock::now() - start < std::chrono::seconds(30)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = 0;
            if (event.type == MapNotify) {
                window = event.xmap.window;
            }
            if (window != 0 && titled(display, window, title)) {
                result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (result >= 0) {
            break;
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 20000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: %s TITLE RUNS -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("orvel-startup-timer: no X display\n", stderr);
        return 2;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = timeOneRun(display, title, argv + 4);
        if (ms < 0) {
            std::fprintf(stderr, "orvel-startup-timer: no window titled \"%s\" within 30 s\n", title.c_str());
            return 1;
        }
        times.push_back(ms);
        std::printf("run %d: %.1f ms\n", i + 1, ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %.1f ms\n", times[times.size() / 2]);
    XCloseDisplay(display);
    return 0;
}
