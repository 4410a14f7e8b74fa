// The value conversions, without a window: the processor's fixed-point word,
// the switch word, the one-pole coefficient and the logarithmic steps.

#include "editors/quintar/QuintarConversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using orvel::quintar::enc;

// One is 0x800000, so a word is the value times 8388608, cut to an integer. A negative value keeps
// the low 28 bits of its two's complement: -0.5 gives -4194304, which is 0xFFC00000 in 32 bits and
// 0x0FC00000 as a word.
TEST(QuintarConversions, FixedPointWords) {
    struct Case {
        double x;
        std::uint32_t word;
    };
    const Case cases[] = {
        {1.0, 0x800000},    {0.5, 0x400000},       {0.0, 0},           {-0.0, 0},
        {2.0, 0x1000000},   {-0.5, 0x0FC00000},    {-1.0, 0x0F800000}, {127.0 / 254, 0x400000},
        {1.0 / 8388608, 1}, {0.9999999, 0x7FFFFF},  // truncated toward zero, not rounded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enc(c.x), c.word) << c.x;
    }
    // A negative word is 28 bits: bits 24 to 27 set, 28 to 31 clear.
    EXPECT_EQ(enc(-0.25) & 0xF0000000u, 0u);
    EXPECT_EQ(enc(-0.25) & 0x0F000000u, 0x0F000000u);
}

TEST(QuintarConversions, SwitchWords) {
    EXPECT_EQ(orvel::quintar::flag(true), 0x800000u);
    EXPECT_EQ(orvel::quintar::flag(false), 0u);
    EXPECT_EQ(orvel::quintar::kFlagOn, enc(1.0));
}

// Above a quarter of the sample rate the cosine turns negative and the coefficient with it: 8000
// Hz gives about 0.268 at 48000 but about -0.268 at 24000.
TEST(QuintarConversions, OnePoleCoefficient) {
    for (const double fs : {48000.0, 24000.0}) {
        for (const double hz : {20.0, 1000.0, 8000.0}) {
            const double w = 2 * 3.14159265358979 * hz / fs;
            EXPECT_NEAR(orvel::quintar::onePole(hz, fs), std::cos(w) / (1 + std::sin(w)), 1e-9) << hz << " " << fs;
        }
    }
    EXPECT_DOUBLE_EQ(orvel::quintar::onePole(0, 48000), 1.0);
}

// Positions run from 0 to 254, so 127 is the exact middle. 256 + 127 is 383, whose low byte is 127
// again; 255 lies one step past the top and gives about 6042 for a maximum of 6000.
TEST(QuintarConversions, LogarithmicStepsUseTheValuesLowByte) {
    using orvel::quintar::logStep;
    EXPECT_NEAR(logStep(0, 200, 2500), 200, 1e-9);
    EXPECT_NEAR(logStep(127, 200, 2500), std::sqrt(200.0 * 2500.0), 1e-9);  // half way, geometrically
    EXPECT_NEAR(logStep(254, 200, 2500), 2500, 1e-9);
    EXPECT_NEAR(logStep(127.9, 10, 1000), 100, 1e-9) << "the integer part counts";
    EXPECT_NEAR(logStep(256 + 127, 10, 1000), 100, 1e-9) << "only the low 8 bits count";
    EXPECT_NEAR(logStep(255, 1000, 6000), 1000 * std::pow(6.0, 255.0 / 254), 1e-6) << "the off value goes beyond";
}

// The divisor is 254 and the result is not clamped, so 255 gives slightly more than 1.
TEST(QuintarConversions, RatioOfAKnobPosition) {
    EXPECT_DOUBLE_EQ(orvel::quintar::ratioOf(254), 1.0);
    EXPECT_DOUBLE_EQ(orvel::quintar::ratioOf(127), 0.5);
    EXPECT_DOUBLE_EQ(orvel::quintar::ratioOf(255), 255.0 / 254);
}

}  // namespace
