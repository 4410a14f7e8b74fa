#pragma once
// The spring reverb pedal's DSP-level values (model 247): what each word the
// pedal reports means on the editor's engineering controls.
//
// Every function is total: any 32-bit word gives a finite number that its
// control can take, so a garbled or failed read never puts NaN or infinity
// into a widget.

#include <cstdint>
#include <span>

namespace orvel::spring_special {

// The DSP numbers the editor reads, and the one it writes.
inline constexpr int kDelayShortRight = 12;
inline constexpr int kDelayShortLeft = 13;
inline constexpr int kDelayLongRight = 15;
inline constexpr int kDelayLongLeft = 16;
inline constexpr int kCrosstalkSine = 134;
inline constexpr int kWetBassShelf = 64;
inline constexpr int kWetTrebleShelf = 67;
inline constexpr int kDispersion = 129;

// The word a DSP read starts with, big-endian; 0 when fewer than four bytes
// arrived (a failed read).
std::uint32_t wordOf(std::span<const std::uint8_t> data);

// A spring delay length: the word counts sixteenths of a millisecond.
double delayMs(std::uint32_t word);

// The crosstalk angle in degrees from the fixed-point sine the pedal keeps.
// A sine outside [-1, 1] is taken as its nearer end (90 or -90 degrees).
double crosstalkDegrees(std::uint32_t word);

// A wet shelf's knob position (0..254, 127 = 0 dB, 24/254 dB a step) from the
// fixed-point gain-minus-one the pedal keeps; the gain is 2^(dB/6). A gain of
// 0 or below has no level and shows as 0; gains beyond +12 dB show as 254
// (255 would be the knob's off state, not a level).
double shelfKnob(std::uint32_t word);

}  // namespace orvel::spring_special
