#pragma once
// The Dravmor editor's data: the engine lists, the items of its choices, the
// knob captions each engine shows and the tap tempo's value.
//
// Engine codes are the index in the list of all twelve engines: 0-4 the
// delays, 5-11 the reverbs. Engine A's choice lists the delays and engine
// B's the reverbs until their "Unlock" toggle gives them all twelve.

#include <array>
#include <cstdint>
#include <span>

namespace orvel::dravmor {

inline constexpr int kEngineCount = 12;
inline constexpr int kDelayEngineCount = 5;   // codes 0-4
inline constexpr int kFirstReverbEngine = 5;  // codes 5-11

// Untranslated item texts, in item order.
std::span<const char* const> allEngineNames();
std::span<const char* const> delayEngineNames();
std::span<const char* const> reverbEngineNames();
std::span<const char* const> tapDivisionItems();
std::span<const char* const> stereoOptionItems();
std::span<const char* const> routingModeItems();
std::span<const char* const> ioRoutingItems();
std::span<const char* const> controlSourceItems();
std::span<const char* const> controlOptionItems();

// What each stereo option stores, by item.
std::span<const std::uint8_t> stereoOptionCodes();
// The knob parameter each "Control Option" item assigns, by item: engine A's
// knobs 2-8, engine B's 16-22.
std::span<const std::uint8_t> knobAssignments();

// The captions an engine's section shows. A null control caption leaves the
// caption as it is (an engine code beyond the list names no controls).
struct EngineCaptions {
    const char* time;
    const char* feedback;
    const char* control1;
    const char* control2;
    const char* tone;
    // The tap division and stereo option rows: only delays have them.
    bool delayRows;
};
// Any code: beyond 11 the reverb captions without control captions. A
// negative code (nothing selected) reads as code 0; the editor shows none.
EngineCaptions engineCaptions(int engine);

// The pedal's tap value for a tap time: samples at 48 kHz times 1024, cut
// toward zero; 0 for a time of 0 or less, and held to what 32 bits carry.
std::uint32_t tapValueOfSeconds(double seconds);
// The tap time a tap value stands for, in seconds.
double secondsOfTapValue(std::uint32_t value);

}  // namespace orvel::dravmor
