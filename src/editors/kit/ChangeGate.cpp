/*
 * Compares the polled counter and preset with the pair last taken over; an empty pair always asks
 * for a read.
 */
#include "editors/kit/ChangeGate.h"

namespace orvel {

bool ChangeGate::shouldRead(std::uint32_t counter, int preset) const {
    return !m_taken || m_taken->counter != counter || m_taken->preset != preset;
}

void ChangeGate::readSucceeded(std::uint32_t counter, int preset) { m_taken = Taken{counter, preset}; }

void ChangeGate::reset() { m_taken.reset(); }

}  // namespace orvel
