#pragma once
// TEMP STUB
#include <chrono>
#include <optional>
#include "base/Clock.h"
namespace orvel {
class TapTempo {
public:
    std::optional<int> tap() {
        const auto now = deviceClock().now();
        std::optional<int> result;
        if (m_last) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_last).count();
            if (ms > 0) result = static_cast<int>(ms);
        }
        m_last = now;
        return result;
    }

private:
    std::optional<Clock::time_point> m_last;
};
}  // namespace orvel
