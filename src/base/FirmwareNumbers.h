#pragma once
// Firmware versions travel as decimal numbers (1.18); thresholds compare them
// as whole hundredths, never as doubles.

#include <cmath>

namespace orvel {

// A firmware number as whole hundredths (1.13 -> 113). 1.13 is not exact in
// binary (1.1299999...); rounding, not truncating, keeps it 113.
inline int firmwareHundredths(double version) { return static_cast<int>(std::lround(version * 100.0)); }

}  // namespace orvel
