/*
 * Maps control steps and values between ranges, linearly or along a logarithmic curve, in
 * functions that share no state.
 */
#include "formats/Interpolation.h"

#include "formats/SaturatingCast.h"

#include <algorithm>
#include <cmath>

double logInterpolate(int step, int steps, double min, double max) {
    if (steps == 0) {
        return min;
    }
    const double position = static_cast<double>(step) / steps;
    // Written as negated comparisons so that a NaN bound also takes the linear path.
    if (!(min > 0) || !(max > 0)) {
        return min + (max - min) * position;
    }
    // From 1 to 100, step 1 of 2 gives 10.
    return min * std::pow(2.0, (std::log(max / min) / std::log(2.0)) * position);
}

double logBase(double a, double b) { return std::log(a) / std::log(b); }

double interpolateLinear(double x0, double y0, double x1, double y1, double x) {
    if (x1 == x0) {
        return 0;
    }
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

double mapRangeLinear(double a, double b, double c, double d, double x) { return a + (c - a) * (x - b) / (d - b); }

int scaleStepToRange(int step, int steps, int range) {
    if (steps <= 0) {
        return 0;
    }
    // With 10 steps and range 254, step 0 gives 12.7, cut to 12; step 10 gives 266.7 and is held
    // at 254.
    const double middle = (step + 0.5) * range / steps;
    return orvel::truncToInt(std::min(static_cast<double>(range), middle));
}

int scaleRangeToStep(int value, int steps, int range) {
    if (steps == 0 || range == 0) {
        return 0;
    }
    // The exact ratio: a share of 254 / 10 is 25.4, and a value of 25 still
    // belongs to step 0.
    return orvel::truncToInt(static_cast<double>(value) * steps / range);
}
