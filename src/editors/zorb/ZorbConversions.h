#pragma once
// The equaliser's value conversions and labels (model 270), free of windows:
// what a spin or knob value is stored and sent as, how a stored value is
// shown, what an external-control slot's spins take for a target, and the
// equaliser defaults the reset writes.

#include "documents/AssignableParam.h"
#include "editors/zorb/ZorbParamBlock.h"

#include <string>

namespace orvel::zorb {

// Stepped spin values keep their step: a value reached by repeated 0.2 or
// 0.1 steps may lie a hair below the step (1.5999999999999999), so each
// conversion adds 1e-9 in the value's direction before it truncates.

// Level or output gain in dB -> stored steps of 0.2 dB: trunc(5v ± 1e-9).
int levelFromDb(double db);
// Stored steps -> dB.
inline double dbFromLevel(int level) { return level / 5.0; }
// Q -> index: floor((q - 0.5) x 10 + 1e-9), clamped to 0-95.
int qIndexFromQ(double q);
// Gate threshold spin (dB, -100 ... -25) -> stored byte: trunc(v + 100 ± 1e-9).
int thresholdFromDb(double db);
// Knob value -> stored byte: trunc(v).
int knobValue(double v);

// An external-control value of a target kind -> stored 16-bit value:
// raw, frequency and switch trunc(v); level trunc(5v) (as levelFromDb); Q
// the Q index (as qIndexFromQ).
int extValueFromSpin(int kind, double v);

// What ConfigureExtControlRange gives a slot's two spins for a target.
struct ExtRange {
    double minimum = 0;  // both spins' range
    double maximum = 0;
    double step = 1.0;
    std::string minUnit;  // "" / "dB" / "Hz" / "Q" / "OFF"
    std::string maxUnit;  // "" / "dB" / "Hz" / "Q" / "ON"
    // The values the spins show: with apply the stored min and max converted
    // by kind, otherwise the target's minimum and maximum.
    double minValue = 0;
    double maxValue = 0;
};
ExtRange extControlRange(const AssignableParam& target, bool apply, int storedMin, int storedMax);

// Value labels of the three knobs (0-255; 255 shows like 254).
std::string outputVolumeLabel(int value);  // "-Inf dB", "-6.0 dB", "0.0 dB", "+12.0 dB"
std::string trimLabel(int value);          // "-Inf dB", "0.0 dB", "+6.0 dB"

// The equaliser defaults (the reset): levels 0, start frequencies, Q index 5
// on both channels; filter_flags bits 0-3 clear, 4-5 set, 6-7 kept; both
// gains and input high-pass 0; channel_flags bits 0, 1, 2, 5, 6 clear and
// 3, 4, 7 kept.
void applyEqualizerDefaults(ZorbParamBlock& params);

}  // namespace orvel::zorb
