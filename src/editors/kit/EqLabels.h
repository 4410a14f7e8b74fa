#pragma once
// The read-outs under the parametric equaliser knobs of the one-knob pedals:
// a band's level in dB and its shelf or centre frequency, the low cut and
// the Q. Pure functions of the knob values, shared by the editors that show
// such a band.

#include <string>

namespace orvel {

// The frequency range a band's frequency knob sweeps (0-255, logarithmic).
struct EqBandRange {
    double minimumHz;
    double maximumHz;
};
inline constexpr EqBandRange kBassBand{23, 375.1};
inline constexpr EqBandRange kMidBand{80, 6000.1};
inline constexpr EqBandRange kTrebleBand{750, 12000.1};

// A level knob (0-255) in dB: -20 to +20. The bass and mid bands read their
// centre (127) as exactly 0; the treble band has no such rule and reads
// -0.08 there.
double eqLevelDb(int level, bool exactZeroAtCentre);
// The frequency a frequency knob (0-255) stands for, cut to whole Hz.
int eqFrequencyHz(int step, const EqBandRange& band);
// "%d Hz" under a frequency knob.
std::string eqFrequencyText(int hertz);
// "%d Hz\r\n%.2f dB" under a level knob.
std::string eqLevelText(int hertz, double decibels);
// The low cut knob (0-28): "OFF" at 0, else "%d Hz" of 10 + 2.5 per step.
std::string lowCutText(int step);
// "%.2f" of the Q a Q knob (0-255) stands for: 0.5 to 15, logarithmic.
std::string qText(int step);

}  // namespace orvel
