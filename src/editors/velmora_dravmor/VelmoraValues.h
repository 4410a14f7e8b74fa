#pragma once
// The model-260 delay editor's value rules that need no window: the delay
// time the time knob stands for, the tap value the pedal takes for a delay
// time, the Max Delay Time byte, the filter knobs' frequencies, the tap 2
// ratio presets and the external control's range and minimum per source.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvel::velmora {

inline constexpr int kEngineCount = 26;

// The shortest delay time of an engine, in seconds; none outside 0-25.
std::optional<double> engineMinimumSeconds(int engine);

// The delay time the time knob (0-255) sets for an engine under a maximum
// delay time in seconds: linear in the knob below 100, quadratic from 100 on.
// None for an engine outside the list.
std::optional<double> knobDelaySeconds(int engine, double maximumSeconds, int knob);

// The Max Delay Time byte for a time in seconds: hundredths above 0.05 s,
// rounded to the nearest, bounded to 0-255.
std::uint8_t maxTimeByte(double seconds);
double maxTimeSeconds(int byte);

// The tap value the pedal takes: the delay in samples at 48 kHz times 1024,
// cut toward zero, bounded to the signed 32-bit range.
std::int32_t tapValueFromSeconds(double seconds);
// The delay a tap value stands for, in milliseconds.
double tapValueMilliseconds(std::int32_t tapValue);

// The four knobs that show a frequency under them.
enum class FilterKnob : std::uint8_t { inputLowPass, lowPass, highPass, sampleRate };
// "OFF" at 0, otherwise the frequency in whole hertz ("%d Hz").
std::string filterLabel(FilterKnob knob, int value);

// The tap 2 time byte of each ratio preset, in the choice's order.
inline constexpr std::array<std::uint8_t, 12> kTap2Ratios = {32, 43, 64, 85, 96, 128, 159, 170, 191, 213, 223, 255};
// The preset whose byte is exactly `byte`; -1 when none is.
int tap2RatioIndex(int byte);
// The byte of a preset; 0 outside the list (no selection included).
std::uint8_t tap2RatioByte(int index);

// The external control's range and minimum a control source brings with it.
struct ControlSourceRange {
    int range;
    int minimum;
};
// The expression pedal (0) and the hub's expression (3) span the full range;
// the analog inputs and the hub's motion axes a narrower one.
ControlSourceRange controlSourceRange(int source);

}  // namespace orvel::velmora
