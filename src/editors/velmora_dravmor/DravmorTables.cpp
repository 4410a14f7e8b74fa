/*
 * Holds the Dravmor editor's fixed texts and codes in constant arrays and hands them out as spans,
 * so a caller gets a view of static storage and nothing is copied. An engine code is a position in
 * the engine list, and the same code picks the row of captions. The shorter delay and reverb lists
 * are slices of that one list. Two further functions convert between seconds and the pedal's
 * 32-bit tap value with a shared scale.
 */
#include "editors/velmora_dravmor/DravmorTables.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace orvel::dravmor {

namespace {

// The position is the engine code, and the delays must stay together at the front because the two
// family lists are cut at index 5.
constexpr const char* kAllEngines[kEngineCount] = {
    "Digital", "Analog", "Tape", "Reverse", "Oil Can", "Room", "Hall", "Yelvin", "Plate", "Shimmer", "E-Dome", "Swell",
};

constexpr const char* kTapDivisions[] = {
    "Quarter", "Dotted Eighth", "Golden Ratio", "Eighth", "Triplet", "Sixteenth", "Disable",
};
constexpr const char* kStereoOptions[] = {
    "Right = 1/2 Left",
    "Right = 2/3 Left",
    "Right = 3/4 Left",
    "Right = Left",
};
// Paired by position with kStereoOptions: item 1, "Right = 2/3 Left", goes with 170. The assertion
// below compares lengths only, so a reordering has to be made in both arrays.
constexpr std::uint8_t kStereoCodes[] = {127, 170, 191, 254};
constexpr const char* kRoutingModes[] = {"Parallel Delay/Reverb", "Cascade Delay->Reverb"};
constexpr const char* kIoRoutings[] = {"Auto-Detect (default)", "Mono In, Stereo Out", "Stereo In, Stereo Out"};
constexpr const char* kControlSources[] = {"OFF", "Expression Input", "Control Input X", "Control Input Y"};
constexpr const char* kControlOptions[] = {
    "Delay Time",      "Delay Mix",        "Delay Feedback",   "Delay Tone",    "Delay Control 1",
    "Delay Control 2", "Delay Output",     "Reverb Time",      "Reverb Mix",    "Reverb Feedback",
    "Reverb Tone",     "Reverb Control 1", "Reverb Control 2", "Reverb Output",
};
// The numbers jump from 8 to 16 between the engines, so item 7, "Reverb Time", assigns 16 and no
// fixed offset gives the parameter from the item.
constexpr std::uint8_t kKnobAssignments[] = {2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 20, 21, 22};
static_assert(std::size(kControlOptions) == std::size(kKnobAssignments));
static_assert(std::size(kStereoOptions) == std::size(kStereoCodes));

constexpr const char* kDelayTime = "Delay Time";
constexpr const char* kRegen = "Feedback (Regen)";
constexpr const char* kPreDelay = "Pre-Delay";
constexpr const char* kDecay = "Feedback (Decay)";
constexpr const char* kModDepth = "Control 1 Mod Depth";
constexpr const char* kModRate = "Control 2 Mod Rate";
constexpr const char* kBass = "Control 1 Bass";
constexpr const char* kTone = "Tone";

// Rows follow kAllEngines. Columns follow the EngineCaptions struct, with tone after both
// controls, unlike the EngineCaption enum, which has tone third.
constexpr EngineCaptions kCaptions[kEngineCount] = {
    {kDelayTime, kRegen, kModDepth, kModRate, kTone, true},     // Digital
    {kDelayTime, kRegen, kModDepth, kModRate, kTone, true},     // Analog
    {kDelayTime, kRegen, kModDepth, kModRate, kTone, true},     // Tape
    {kDelayTime, kRegen, kModDepth, kModRate, "Voices", true},  // Reverse
    {kDelayTime, kRegen, kModDepth, kModRate, kTone, true},     // Oil Can
    {kPreDelay, kDecay, kBass, "Control 2 Mod Depth", kTone, false},
    {kPreDelay, kDecay, kBass, "Control 2 Hall Size", kTone, false},
    {kPreDelay, kDecay, kBass, "Control 2 Spring Length", kTone, false},
    {kPreDelay, kDecay, kBass, "Control 2 Plate Size", kTone, false},
    {kPreDelay, kDecay, "Control 1 Crossfade", "Control 2 Regen", kTone, false},
    {kPreDelay, kDecay, kBass, "Control 2 Mod Depth", kTone, false},
    {kPreDelay, kDecay, "Control 1 Sensitivity", "Control 2 Swell Time", kTone, false},
};

// An engine code the pedal may report beyond the list.
constexpr EngineCaptions kBeyondTheList{kPreDelay, kDecay, nullptr, nullptr, kTone, false};

constexpr double kSampleRate = 48000;
// Together 49,152,000 steps a second: 0.5 s is 24,576,000.
constexpr double kTapScale = 1024;

}  // namespace

std::span<const char* const> allEngineNames() { return kAllEngines; }
std::span<const char* const> delayEngineNames() { return std::span(kAllEngines).first(kDelayEngineCount); }
// Item 0 here is code 5, so RefreshEngine subtracts the family start from the code to get the row.
// It also tells the lists apart by length, so the three lengths must stay different.
std::span<const char* const> reverbEngineNames() { return std::span(kAllEngines).subspan(kFirstReverbEngine); }
std::span<const char* const> tapDivisionItems() { return kTapDivisions; }
std::span<const char* const> stereoOptionItems() { return kStereoOptions; }
std::span<const char* const> routingModeItems() { return kRoutingModes; }
std::span<const char* const> ioRoutingItems() { return kIoRoutings; }
std::span<const char* const> controlSourceItems() { return kControlSources; }
std::span<const char* const> controlOptionItems() { return kControlOptions; }
std::span<const std::uint8_t> stereoOptionCodes() { return kStereoCodes; }
std::span<const std::uint8_t> knobAssignments() { return kKnobAssignments; }

EngineCaptions engineCaptions(int engine) {
    if (engine < 0) {
        return kCaptions[0];
    }
    if (engine >= kEngineCount) {
        return kBeyondTheList;
    }
    // Both ends are handled above, so the index is within 0-11.
    return kCaptions[static_cast<std::size_t>(engine)];
}

std::uint32_t tapValueOfSeconds(double seconds) {
    const double value = std::trunc(seconds * kSampleRate * kTapScale);
    if (!(value > 0)) {
        return 0;  // also not a number
    }
    constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
    // The limit is tested before the cast, since converting a double beyond the 32-bit range is
    // undefined. It is reached at about 87.38 s; infinity ends here too.
    return value >= kMax ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(value);
}

// A double holds every 32-bit value exactly, so only the division can round.
double secondsOfTapValue(std::uint32_t value) { return static_cast<double>(value) / (kSampleRate * kTapScale); }

}  // namespace orvel::dravmor
