#pragma once
// What the single and the dual slider share: the slot's colours and inset,
// and the arithmetic from a value to a place in the slot. The EQ's bands draw
// their slots in the same grey.

#include <wx/colour.h>

#include <algorithm>
#include <cmath>

namespace slider {

inline const wxColour kDisabledThumb(100, 100, 100);
inline const wxColour kTrack(90, 90, 90);

// The slot ends this far from the window's edges.
inline constexpr int kTrackInset = 10;

// Lower bound first: defined even for a range given upside down.
inline double clampedReal(double value, double minimum, double maximum) {
    return std::min(std::max(value, minimum), maximum);
}

inline int clampedInt(int value, int minimum, int maximum) { return std::min(std::max(value, minimum), maximum); }

// Where `value` lies in the range, 0 at the minimum and 1 at the maximum.
inline double positionIn(int value, int minimum, int maximum) {
    const double span = static_cast<double>(maximum) - minimum;
    return span > 0 ? (value - static_cast<double>(minimum)) / span : 0.0;
}

inline int truncated(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace slider
