#pragma once
// Time as the device code sees it. Time-outs and the pauses that devices
// require go through the installed clock, so tests can run them without
// waiting and check the pauses that were asked for.

#include <chrono>
#include <memory>

namespace orvel {

class Clock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    using duration = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;
    virtual time_point now() = 0;
    virtual void sleepUntil(time_point deadline) = 0;
    void sleepFor(duration length) { sleepUntil(now() + length); }
};

// The real clock: std::chrono::steady_clock and real sleeps (never a busy
// wait), waking within a few microseconds of the deadline.
class SteadyClock final : public Clock {
public:
    time_point now() override;
    void sleepUntil(time_point deadline) override;
};

// The process-wide clock; the steady clock unless a test installed another.
Clock& deviceClock();

// Installs a clock (null restores the steady clock) and returns the previous
// one, which the caller keeps alive while it may still be in use.
Clock* installDeviceClock(Clock* clock);

}  // namespace orvel
