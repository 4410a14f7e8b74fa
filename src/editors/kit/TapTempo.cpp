#include "editors/kit/TapTempo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace orvel {

namespace {

// Value units per Hz of the one-knob modulation pedals' tap-tempo value.
constexpr double kValuePerHertz = 174.76267;
// The Hz control's range: the slowest and fastest rate a tap may set.
constexpr double kSlowestHertz = 0.1;
constexpr double kFastestHertz = 10.0;

}  // namespace

std::optional<int> TapTempo::tap() {
    const Clock::time_point now = deviceClock().now();
    if (!m_previous || (m_window && now - *m_previous > *m_window)) {
        m_previous = now;  // a first tap: the reference of the next one
        return std::nullopt;
    }
    const auto interval = std::chrono::round<std::chrono::milliseconds>(now - *m_previous).count();
    if (interval <= 0) {
        return std::nullopt;  // the same press again: keep the earlier reference
    }
    m_previous = now;
    return static_cast<int>(std::min<std::chrono::milliseconds::rep>(interval, std::numeric_limits<int>::max()));
}

void TapTempo::reset() { m_previous.reset(); }

bool TapTempo::armed() const {
    if (!m_previous) {
        return false;
    }
    return !m_window || deviceClock().now() - *m_previous <= *m_window;
}

TapRate tapRateOf(int intervalMs) {
    if (intervalMs <= 0) {
        return {};
    }
    const double hertz = std::clamp(1000.0 / intervalMs, kSlowestHertz, kFastestHertz);
    return {hertz, tapValueOfHertz(hertz)};
}

double tapRateHertz(int value) { return value / kValuePerHertz; }

int tapValueOfHertz(double hertz) { return static_cast<int>(std::trunc(kValuePerHertz * hertz)); }

}  // namespace orvel
