#pragma once
// A clock for tests: time moves only when someone sleeps, at once, and every
// requested pause is recorded.

#include "base/Clock.h"

#include <mutex>
#include <vector>

namespace orvel::sim {

class FakeClock final : public Clock {
public:
    time_point now() override;
    void sleepUntil(time_point deadline) override;

    // Every pause asked for, in order (pauses that ended in the past count as 0).
    std::vector<duration> sleeps() const;
    duration elapsed() const;
    void advance(duration length);

private:
    mutable std::mutex m_mutex;
    time_point m_now{std::chrono::hours(1)};
    time_point m_start{std::chrono::hours(1)};
    std::vector<duration> m_sleeps;
};

// Installs a clock as the device clock for a scope.
class ScopedDeviceClock {
public:
    explicit ScopedDeviceClock(Clock& clock) : m_previous(installDeviceClock(&clock)) {}
    ~ScopedDeviceClock() { installDeviceClock(m_previous); }
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

private:
    Clock* m_previous;
};

}  // namespace orvel::sim
