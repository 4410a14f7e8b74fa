/*
 * Keeps a manual time under one mutex: sleeping jumps straight to the deadline and logs the pause,
 * without blocking.
 */
#include "sim/FakeClock.h"

#include <algorithm>

namespace orvel::sim {

FakeClock::time_point FakeClock::now() {
    std::lock_guard lock(m_mutex);
    return m_now;
}

void FakeClock::sleepUntil(time_point deadline) {
    std::lock_guard lock(m_mutex);
    // Measured before time moves; a past deadline logs zero and leaves the time alone.
    m_sleeps.push_back(std::max(deadline - m_now, duration::zero()));
    m_now = std::max(m_now, deadline);
}

std::vector<FakeClock::duration> FakeClock::sleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps;
}

FakeClock::duration FakeClock::elapsed() const {
    std::lock_guard lock(m_mutex);
    return m_now - m_start;
}

void FakeClock::advance(duration length) {
    std::lock_guard lock(m_mutex);
    m_now += length;
}

}  // namespace orvel::sim
