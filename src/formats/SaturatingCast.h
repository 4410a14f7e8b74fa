#pragma once
// Conversions of doubles to integers that are defined for every input.

#include <climits>
#include <cmath>

namespace orvel {

// Cuts toward zero into an int; out-of-range values saturate and NaN gives 0,
// where a plain cast would be undefined.
inline int truncToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace orvel
