/*
 * Turns raw equaliser knob positions into decibels, hertz and Q values and formats them as
 * captions.
 */
#include "editors/kit/EqLabels.h"

#include "formats/Interpolation.h"

#include <cstdio>

namespace orvel {

namespace {

constexpr int kKnobSteps = 255;
constexpr int kCentre = 127;
constexpr double kQMinimum = 0.5;
constexpr double kQMaximum = 15;

std::string formatted(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

// The factor is 40/255, so 0 gives -20 and 255 gives +20. No step lands on zero: 127 computes to
// about -0.08, hence the special case.
double eqLevelDb(int level, bool exactZeroAtCentre) {
    if (exactZeroAtCentre && level == kCentre) {
        return 0;
    }
    return level * 0.1568627450980392 - 20;
}

int eqFrequencyHz(int step, const EqBandRange& band) {
    return static_cast<int>(logInterpolate(step, kKnobSteps, band.minimumHz, band.maximumHz));
}

std::string eqFrequencyText(int hertz) { return formatted("%d Hz", hertz); }

std::string eqLevelText(int hertz, double decibels) { return formatted("%d Hz\r\n%.2f dB", hertz, decibels); }

// Step 1 is 12.5 Hz and shows "12 Hz", as the cast drops the fraction.
std::string lowCutText(int step) {
    const double hertz = step * 2.5 + 10;
    return hertz > 10 ? formatted("%d Hz", static_cast<int>(hertz)) : std::string("OFF");
}

std::string qText(int step) { return formatted("%.2f", logInterpolate(step, kKnobSteps, kQMinimum, kQMaximum)); }

}  // namespace orvel
