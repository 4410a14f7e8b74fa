// The engineering panel's shared conversions against the engine's own
// reference values: words bit for bit, levels and times to their stated
// precision.

#include "engineering/EngineMath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace orvel::engineering {
namespace {

// Fractional words carry 23 fraction bits, so 1.0 is 0x800000. A negative value is stored as
// 28-bit two's complement: -1 is 0x10000000 - 0x800000 = 0x0F800000. The depth words are plain
// integers instead, up to 40960.
TEST(EngineMath, WordsComeOutBitForBit) {
    const struct {
        const char* what;
        std::uint32_t word;
        // The low digits are part of the check. K(200) is 200 / 254 × 0x800000 = 6605203.15, cut
        // to 0x64C993. The twelfth ends in 0x48 because the step is 1901.96 cents, slightly above
        // an exact 3/1.
        std::uint32_t expected;
    } cases[] = {
        {"K(127)", rawKnobWord(127), 0x00400000},
        {"K(200)", rawKnobWord(200), 0x0064C993},
        {"K(254)", rawKnobWord(254), 0x00800000},
        {"K(255), a knob put off by program", rawKnobWord(255), 0x00808102},
        {"K of a fraction truncates first", rawKnobWord(127.9), 0x00400000},
        {"one-pole at half the sample rate is -1", fixedWord(onePole(24000, 48000)), 0x0F800000},
        {"one-pole at half of 16 kHz", fixedWord(onePole(8000, 16000)), 0x0F800000},
        {"19 semitones up: a just twelfth, 3/1", fixedWord(std::pow(2.0, stepCents(19) / 1200) - 1), 0x01000048},
        {"depth at 0", depthWord(0), 0},
        {"depth at 254", depthWord(254), 40960},
        {"depth at 127", depthWord(127), 20480},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.word, c.expected) << c.what;
    }
}

// π is taken as 3.14159, so 45° gives a sine a little below its cosine and
// 90° a cosine just above 0.
TEST(EngineMath, TheAngleTripleIsSineCosineAndNegativeSine) {
    // The first and third words add up to 0x10000000, since the third is the negated sine in 28
    // bits.
    EXPECT_EQ(angleWords(45), (std::array<std::uint32_t, 3>{0x5A8275, 0x5A827D, 0x0FA57D8B}));
    // The sine falls just short of 1 and is cut, not rounded; rounding would give 0x800000.
    EXPECT_EQ(angleWords(90)[0], 0x7FFFFFu);
    EXPECT_EQ(angleWords(90)[1], 0xBu);
    EXPECT_EQ(angleWords(27)[1], 0x00720C81u);
    EXPECT_EQ(angleWords(27)[0], 0x003A1C59u);
    // Negating a zero sine must give 0, with no carry into bit 28.
    EXPECT_EQ(angleWords(0), (std::array<std::uint32_t, 3>{0, 0x800000, 0}));
}

TEST(EngineMath, ScalesLevelsAndCurvesAtTheirEnds) {
    const struct {
        const char* what;
        // Knob values wrap to a byte: 300 - 256 = 44, and in the inverted scale 254 - 255 = -1
        // becomes 255, about 8139 instead of 8000.
        double value;
        // Knob 127 is x = 0.5, so the cubic row is 0.3x² + 0.7x³ = 0.1625. The rate scale here
        // starts at 1/1024, while Family::rateScale starts at 1/512.
        double expected;
        // A tolerance of 0 demands exact equality, as for the fixed -1 at knob 0.
        double tolerance;
    } cases[] = {
        {"L at 0", logScale(0, 40, 750), 40, 1e-9},
        {"L at 254", logScale(254, 40, 750), 750, 1e-9},
        {"L of 300 wraps to 44", logScale(300, 40, 750), logScale(44, 40, 750), 0},
        {"Li at 0", logScaleInverted(0, 100, 8000), 8000, 1e-9},
        {"Li at 254", logScaleInverted(254, 100, 8000), 100, 1e-9},
        {"Li at 255 is one step past hi", logScaleInverted(255, 100, 8000), 100 * std::pow(80.0, 255.0 / 254), 1e-6},
        {"shelf at 0", shelfLevel(0), -0.75, 1e-12},
        {"shelf at 127", shelfLevel(127), 0, 1e-12},
        {"shelf at 254", shelfLevel(254), 3, 1e-12},
        {"loop bass at 0", loopBassLevel(0), -1, 0},
        {"loop bass at 127", loopBassLevel(127), -0.1875, 1e-12},
        {"loop bass at 254", loopBassLevel(254), 0, 1e-12},
        {"loop bass at 1", loopBassLevel(1), -0.93, 0.01},
        {"loop treble at 0", loopTrebleLevel(0), -1, 0},
        {"loop treble at 127", loopTrebleLevel(127), -0.75, 1e-12},
        {"loop treble at 254", loopTrebleLevel(254), 0, 1e-12},
        {"envelope at 0", envelopeTime(0), 0.125, 1e-12},
        {"envelope at 254", envelopeTime(254), 15.999, 1e-9},
        {"rate scale at 0", rateScale(0), 1.0 / 1024, 1e-15},
        {"rate scale at 254", rateScale(254), 1, 1e-15},
        {"fraction", knobFraction(127), 0.5, 0},
        {"cubic at 127", timeWarp(127, 0), 0.25 * 0.3 + 0.125 * 0.7, 1e-12},
        {"quadratic at 127", timeWarp(127, 1), 0.1 + 0.2, 1e-12},
        {"linear at 127", timeWarp(127, 2), 0.5, 0},
        {"inverse quadratic at 0", timeWarp(0, 3), 0, 1e-12},
        {"inverse cubic at 254", timeWarp(254, 4), 1, 1e-12},
        {"no warp selected", timeWarp(127, -1), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
    }
}

TEST(EngineMath, SequencerStepsAreJustIntervalsBothWays) {
    const struct {
        int h;
        // An octave adds 1200, so 13 is 1200 + 111.73. Downwards, -5 equals 701.96 - 1200.
        double cents;
    } cases[] = {{0, 0},        {1, 111.73},  {7, 701.96},   {12, 1200.0},
                 {13, 1311.73}, {24, 2400.0}, {-5, -498.04}, {-19, -1901.96}};
    for (const auto& c : cases) {
        // This allows only a few units of floating-point rounding, so the two-decimal cents
        // matter: 701.955 for step 7 would fail.
        EXPECT_DOUBLE_EQ(stepCents(c.h), c.cents) << c.h;
    }
}

}  // namespace
}  // namespace orvel::engineering
