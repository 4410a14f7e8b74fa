#pragma once
// The value conversions of the lo-fi pedal's editor: what a control's
// position becomes as a signal-processor word. Pure functions, no window.

#include <cstdint>

namespace orvel::quintar {

// 1.0 as a signal-processor word (2^23): a switch that is on.
inline constexpr std::uint32_t kFlagOn = 0x800000;

// x as the processor's 28-bit fixed-point word: x times 2^23 truncated
// toward zero; a negative x as the 28-bit two's complement of its magnitude.
std::uint32_t enc(double x);
// kFlagOn when on, 0 when off.
std::uint32_t flag(bool on);
// A knob position as the processor's ratio: value / 254.
double ratioOf(double value);
// The frequency of step `value` (its integer part's low byte) on a
// logarithmic scale of 254 steps from `min` to `max`.
double logStep(double value, double min, double max);
// The one-pole smoothing coefficient of a cut-off `hertz` at `sampleRate`:
// cos(w) / (1 + sin(w)) with w = 2 pi hertz / sampleRate.
double onePole(double hertz, double sampleRate);

}  // namespace orvel::quintar
