/*
 * Rebuilds a word from a reply's bytes and scales it to what a control shows; the sine and the
 * gain are clamped because many words lie beyond them.
 */
#include "editors/distortion_spring/SpringSpecialParams.h"

#include "formats/FixedPoint.h"
#include "formats/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace orvel::spring_special {

namespace {

// The pedal's own conversions use this rounded value, in both directions; the
// shown angles match the pedal's only with it.
constexpr double kPi = 3.14159;

constexpr double kShelfKnobMax = 254.0;

}  // namespace

std::uint32_t wordOf(std::span<const std::uint8_t> data) {
    if (data.size() < 4) {
        return 0;
    }
    return static_cast<std::uint32_t>(data[0]) << 24 | static_cast<std::uint32_t>(data[1]) << 16 |
           static_cast<std::uint32_t>(data[2]) << 8 | static_cast<std::uint32_t>(data[3]);
}

double delayMs(std::uint32_t word) { return static_cast<double>(word) * 0.0625; }

double crosstalkDegrees(std::uint32_t word) {
    const double sine = std::clamp(decodeFixed28(word), -1.0, 1.0);
    return std::asin(sine) * 180.0 / kPi;
}

double shelfKnob(std::uint32_t word) {
    const double gain = decodeFixed28(word) + 1.0;
    // The negated test would also send a NaN gain out here, before the logarithm.
    if (!(gain > 0.0)) {
        return 0.0;
    }
    // A gain of 2 gives (6 + 12) / 24 * 254 = 190.5; a gain of 0.25 gives 0, and lower gains are
    // clamped there.
    const double knob = ((logBase(gain, 2.0) * 6.0) + 12.0) / 24.0 * kShelfKnobMax;
    return std::isfinite(knob) ? std::clamp(knob, 0.0, kShelfKnobMax) : 0.0;
}

}  // namespace orvel::spring_special
