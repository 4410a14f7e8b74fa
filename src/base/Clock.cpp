#include "base/Clock.h"

#include <atomic>
#include <thread>

#include <sys/prctl.h>

namespace orvel {

Clock::time_point SteadyClock::now() { return std::chrono::steady_clock::now(); }

void SteadyClock::sleepUntil(time_point deadline) {
    // A plain sleep: no spinning, so a waiting thread costs no CPU. Linux lets
    // a sleep run late by the thread's timer slack (50 us by default), which
    // would make every 1 ms report of a device several percent slow; a slack
    // of a few microseconds keeps the wake-ups on time.
    thread_local const bool tightSlack = [] {
        constexpr unsigned long kSlackNs = 1000;
        return prctl(PR_SET_TIMERSLACK, kSlackNs, 0, 0, 0) == 0;
    }();
    (void)tightSlack;
    std::this_thread::sleep_until(deadline);
}

namespace {
SteadyClock steadyClock;
std::atomic<Clock*> currentClock{&steadyClock};
}  // namespace

Clock& deviceClock() { return *currentClock.load(std::memory_order_acquire); }

Clock* installDeviceClock(Clock* clock) {
    return currentClock.exchange(clock != nullptr ? clock : &steadyClock, std::memory_order_acq_rel);
}

}  // namespace orvel
