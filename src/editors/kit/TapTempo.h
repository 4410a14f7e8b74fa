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
    TapTempo() = default;
    // Taps further apart than `window` start a new measurement: the later
    // one counts as a first tap.
    explicit TapTempo(Clock::duration window) : m_window(window) {}

    // The interval since the previous tap, in whole milliseconds rounded to
    // the nearest; none for the first tap after construction or reset, and
    // for a tap of 0 ms. Intervals beyond the range of int are clamped.
    std::optional<int> tap();

    // Forgets the previous tap; the next tap starts a new measurement.
    void reset();

    // Whether a tap now would measure an interval (a previous tap within
    // the window).
    bool armed() const;

private:
    std::optional<Clock::time_point> m_previous;
    std::optional<Clock::duration> m_window;
};

// The tap-tempo value of the one-knob modulation pedals for an interval:
// the rate 1000 / ms Hz, clamped to 0.1-10 Hz, times 174.76267, cut toward
// zero (17 to 1747). Intervals of 0 ms or less give 0 (nothing to send).
struct TapRate {
    double hertz = 0;
    int value = 0;
};
TapRate tapRateOf(int intervalMs);
// The rate in Hz a tap-tempo value stands for (value / 174.76267).
double tapRateHertz(int value);
// The tap-tempo value of a rate in Hz (174.76267 per Hz, cut toward zero).
int tapValueOfHertz(double hertz);

}  // namespace orvel
