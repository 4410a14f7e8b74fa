/*
 * Converts between stored numbers and the seconds, milliseconds, hertz labels and list positions
 * that the editor shows. The functions keep no state, so they can be called in any order. Maximum
 * time, tap value and tap ratio each have a pair of opposite conversions, and both halves must
 * change together or a value will not survive the round trip. An engine outside the table gives an
 * empty result, which knobDelaySeconds passes on to its caller.
 */
#include "editors/velmora_dravmor/VelmoraValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

namespace orvel::velmora {

namespace {

// Indexed by the engine's list position, so the order must match the engine list.
constexpr std::array<double, kEngineCount> kEngineMinimumSeconds = {
    0.01, 0.03, 0.04, 0.02, 0.02, 0.01, 0.001, 0.2,   0.2,  0.001, 0.2,  0.02, 0.01,
    0.04, 0.01, 0.01, 0.05, 0.05, 0.2,  0.2,   0.001, 0.01, 0.001, 0.02, 0.02, 0.02,
};

// The knob position from which the time follows the knob's square.
constexpr int kQuadraticFrom = 100;
constexpr double kKnobSpan = 255.0;

constexpr double kMaxTimeFloor = 0.05;
constexpr double kMaxTimeStep = 0.01;

constexpr double kSampleRate = 48000.0;
constexpr double kTapScale = 1024.0;

// The filters' curves use this value of e.
constexpr double kE = 2.71828;

}  // namespace

std::optional<double> engineMinimumSeconds(int engine) {
    if (engine < 0 || engine >= kEngineCount) {
        return std::nullopt;
    }
    return kEngineMinimumSeconds[static_cast<std::size_t>(engine)];
}

// Knob 0 gives the engine's minimum and 255 the maximum. With a 0.01 second minimum and a 1 second
// maximum, knob 51 takes the linear branch to about 0.086 seconds and knob 204 the squared one to
// about 0.644.
std::optional<double> knobDelaySeconds(int engine, double maximumSeconds, int knob) {
    const std::optional<double> minimum = engineMinimumSeconds(engine);
    if (!minimum) {
        return std::nullopt;
    }
    const double m = *minimum;
    const double k = knob / kKnobSpan;
    if (knob < kQuadraticFrom) {
        return m + (maximumSeconds * 100.0 / kKnobSpan - m) * k;
    }
    return m + k * k * (maximumSeconds - m);
}

// One second is 95 steps above the floor and is stored as 95. Rounding absorbs floating-point
// error, and the clamp holds times outside 0.05 to 2.60 seconds at 0 or 255.
std::uint8_t maxTimeByte(double seconds) {
    const double steps = std::round((seconds - kMaxTimeFloor) / kMaxTimeStep);
    return static_cast<std::uint8_t>(std::clamp(steps, 0.0, 255.0));
}

double maxTimeSeconds(int byte) { return byte * kMaxTimeStep + kMaxTimeFloor; }

std::int32_t tapValueFromSeconds(double seconds) {
    const double value = std::trunc(kSampleRate * seconds * kTapScale);
    // NaN needs its own test because the clamp would let it through to the integer cast.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

double tapValueMilliseconds(std::int32_t tapValue) { return tapValue / kTapScale / kSampleRate * 1000.0; }

// Zero reads OFF for all four knobs. The two low-pass curves fall as the value rises, reaching
// 1528 and 790 Hz at 255, while the high-pass curve climbs.
std::string filterLabel(FilterKnob knob, int value) {
    if (value == 0) {
        return "OFF";
    }
    double hertz = 0;
    switch (knob) {
        case FilterKnob::inputLowPass:
            hertz = 1528.0 * std::pow(kE, (255 - value) * 0.010168);
            break;
        case FilterKnob::lowPass:
            hertz = 790.0 * std::pow(kE, (255 - value) * 0.011832);
            break;
        case FilterKnob::highPass:
            hertz = 82.385 * std::pow(kE, value * 0.011413);
            break;
        case FilterKnob::sampleRate:
            // Value 85 gives 1 - log10(4), about 0.398, and so 19101 Hz.
            hertz = (1.0 - std::log10(value / 255.0 * 9.0 + 1.0)) * 48000.0;
            break;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d Hz", static_cast<int>(hertz));
    return text;
}

// The -1 for an unlisted byte equals wxNOT_FOUND, so passing it to SetSelection clears the choice.
int tap2RatioIndex(int byte) {
    const auto* found = std::find(kTap2Ratios.begin(), kTap2Ratios.end(), byte);
    return found == kTap2Ratios.end() ? -1 : static_cast<int>(found - kTap2Ratios.begin());
}

std::uint8_t tap2RatioByte(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kTap2Ratios.size()) {
        return 0;
    }
    return kTap2Ratios[static_cast<std::size_t>(index)];
}

ControlSourceRange controlSourceRange(int source) {
    constexpr ControlSourceRange kFull{1023, 0};
    constexpr ControlSourceRange kNarrow{200, 410};
    return source == 0 || source == 3 ? kFull : kNarrow;
}

}  // namespace orvel::velmora
