#include "base/Clock.h"

#include <atomic>
#include <thread>

namespace orvel {

Clock::time_point SteadyClock::now() { return std::chrono::steady_clock::now(); }

void SteadyClock::sleepUntil(time_point deadline) {
    // Sleeps overshoot by tens of microseconds; an emulated 1 ms report would
    // then run several percent slow. Sleep to just short of the deadline and
    // yield the rest.
    constexpr auto spinMargin = std::chrono::microseconds(200);
    if (deadline - std::chrono::steady_clock::now() > spinMargin) {
        std::this_thread::sleep_until(deadline - spinMargin);
    }
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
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
