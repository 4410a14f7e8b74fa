#pragma once
// Tap tempo: the interval between two taps of the tempo button, measured on
// the device clock so tests can set the time between taps.
//
// A tap within half a millisecond of the previous one measures 0 ms and is
// ignored: it is the same press seen twice (a bounced key, or a click and
// a key for one press), so it reports nothing and the earlier tap stays the
// one the next interval is measured from. For the GUI thread; not shared.

#include "base/Clock.h"

#include <optional>

namespace orvel {

class TapTempo {
public:
    // The interval since the previous tap, in whole milliseconds rounded to
    // the nearest; none for the first tap after construction or reset, and
    // for a tap of 0 ms. Intervals beyond the range of int are clamped.
    std::optional<int> tap();

    // Forgets the previous tap; the next tap starts a new measurement.
    void reset();

private:
    std::optional<Clock::time_point> m_previous;
};

}  // namespace orvel
