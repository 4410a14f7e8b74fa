#pragma once
// The time-based effects group of the lo-fi pedal's editor, without windows:
// its eight effect types with the words each writes, the delay-time read-out,
// and the curves that turn its knobs and fields into signal-processor values.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvel::quintar {

// One effect type: the six words its selection writes (three plain integers,
// three reals sent encoded) and how the delay time reads for it. The longest
// delay is the type's own figure, not derived from the words.
struct TimeEffectType {
    const char* item;
    int word197;
    double value220;
    int word198;
    int word212;
    double value221;
    double value201;
    double longestDelayMs;
    const char* delayFormat;  // printf style, one double
};

inline constexpr std::array<TimeEffectType, 8> kTimeEffectTypes{{
    {"Ping-Pong Delay", 2, 1.0, 1, 1, 0.0, 1.0, 288, "%.1fms"},
    {"Dual Delay", 0, 1.0, 0, 0, 0.0, 1.0, 288, "%.1fms"},
    {"Chorus I", 0, 1.0, 0, 0, 0.0, 0.3, 43, "%.1fms"},
    {"Flanger", 0, 1.0, 0, 0, 1.0, 0.1, 28, "%.1fms"},
    {"Warped Vinyl", 2, 1.0, 1, 0, 0.0, 0.001, 0.3, "%.2fms"},
    {"Chorus II", 1, 0.0, 0, 0, 0.0, 0.3, 43, "%.1fms"},
    {"Reverb", 1, 0.0, 0, 0, 0.0, 1.0, 72, "%.1fms"},
    {"Slapback", 0, 1.0, 0, 0, 0.0, 0.2, 57, "%.1fms"},
}};

// The type of a selection, or none (nothing selected, out of range).
const TimeEffectType* timeEffectType(int selection);

// The read-out under the Delay knob: the knob's ratio times the type's
// longest delay, in the type's format ("288.0ms", "0.30ms"); none for no type.
std::optional<std::string> delayTimeText(int selection, double delayRatio);

// The effect's output gain of a Level knob value: 0.25 at 0, 1 at 127, 4 at
// 254, a straight line on each side of the middle.
double timeLevelGain(double value);
// The modulation noise curve of x in 0..1: 0 at 0, 0.8375 at 0.5, 1 at 1.
double modulationNoise(double x);
// The feedback high cut as a one-pole coefficient (24 kHz): the knob runs
// backwards, 0 is 12 kHz, 254 is 1 kHz.
double feedbackHighCut(double value);
// The low-cut shelf frequency as a one-pole coefficient (24 kHz): 100 Hz at
// 0 up to 2.5 kHz at 254.
double lowCutFrequency(double value);
// The low-cut shelf's gain word value: 0 at full (ratio 1), -0.9 at 0
// (-20 dB).
double lowCutGain(double ratio);
// The Grunge word: the knob value's integer part times 1024.
std::uint32_t grungeWord(double value);

}  // namespace orvel::quintar
