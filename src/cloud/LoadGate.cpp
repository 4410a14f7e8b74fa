#include "cloud/LoadGate.h"

namespace orvel::cloud {

bool LoadGate::enter() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_paused) {
        return false;
    }
    ++m_inFlight;
    return true;
}

void LoadGate::leave(bool counted) {
    if (counted) {
        m_permits.release();
    }
}

void LoadGate::drain() {
    int counted = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_paused = true;
        counted = m_inFlight;
        m_inFlight = 0;
    }
    for (int i = 0; i < counted; ++i) {
        m_permits.acquire();
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_paused = false;
}

bool LoadGate::paused() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_paused;
}

}  // namespace orvel::cloud
