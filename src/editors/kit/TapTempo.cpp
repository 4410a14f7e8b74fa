#include "editors/kit/TapTempo.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace orvel {

std::optional<int> TapTempo::tap() {
    const Clock::time_point now = deviceClock().now();
    if (!m_previous) {
        m_previous = now;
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

}  // namespace orvel
