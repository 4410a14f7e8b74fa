// The delay editor's value rules: delay times from the knob, tap values,
// the Max Delay Time byte, the filter labels, the ratio presets and the
// control sources' ranges.

#include "editors/velmora_dravmor/VelmoraValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace orvel::velmora;

// Checks the conversions between what the editor shows and what the pedal stores, calling the free
// functions directly with no window or device. Expected values are fixed numbers, with both ends
// of each range and inputs outside it included. The block values that the send tests expect, such
// as 95 for 1.0 s or 24576000 for 500 ms, follow these same rules.
TEST(VelmoraValues, KnobDelayTimeIsLinearBelow100AndQuadraticFrom100) {
    struct Case {
        int engine;
        double maximum;
        int knob;
        double ms;
    };
    // Engine 0 ("Digital", 10 ms shortest) under 2.6 s.
    const Case cases[] = {
        {0, 2.6, 255, 2600.0},  {0, 2.6, 127, 652.43}, {0, 2.6, 99, 401.97},
        {0, 2.6, 100, 408.31},  {0, 2.6, 0, 10.0},     {6, 2.6, 0, 1.0},  // 1 ms shortest
        {25, 1.0, 255, 1000.0},
    };
    // With a 10 ms minimum and a 2600 ms maximum, knob 127 gives 10 + 2590 x (127 / 255)^2 =
    // 652.43 ms. Below 100 the steps are equal, about 3.96 ms each here, so 99 gives 401.97 ms.
    for (const Case& c : cases) {
        const std::optional<double> seconds = knobDelaySeconds(c.engine, c.maximum, c.knob);
        ASSERT_TRUE(seconds.has_value()) << c.engine << " " << c.knob;
        EXPECT_NEAR(*seconds * 1000.0, c.ms, 0.01) << c.engine << " " << c.knob;
    }
    EXPECT_NEAR(60.0 / *knobDelaySeconds(0, 2.6, 255), 23.08, 0.01);
    EXPECT_NEAR(60.0 / *knobDelaySeconds(0, 2.6, 127), 91.96, 0.01);
}

// Engine 25 still has a time in the test above; 26 is the first index past the end, and the result
// is then empty rather than a default.
TEST(VelmoraValues, EnginesBeyondTheListHaveNoDelayTime) {
    for (const int engine : {-1, 26, 127, 255}) {
        EXPECT_FALSE(engineMinimumSeconds(engine).has_value()) << engine;
        EXPECT_FALSE(knobDelaySeconds(engine, 2.6, 200).has_value()) << engine;
    }
}

TEST(VelmoraValues, MaxDelayTimeByteRoundTripsEveryStepOfTheGrid) {
    EXPECT_EQ(maxTimeByte(2.6), 255);
    EXPECT_EQ(maxTimeByte(1.0), 95);
    EXPECT_EQ(maxTimeByte(2.05), 200);
    EXPECT_EQ(maxTimeByte(0.05), 0);
    // Beyond either end the byte stays within its range.
    EXPECT_EQ(maxTimeByte(0.0), 0);
    EXPECT_EQ(maxTimeByte(9.0), 255);
    // The grid is 0.05 s plus 0.01 s per step, so 1.0 s is step 95. Trying all 256 bytes catches a
    // step that floating-point error would push to its neighbour.
    for (int byte = 0; byte <= 255; ++byte) {
        EXPECT_EQ(maxTimeByte(maxTimeSeconds(byte)), byte);
    }
}

TEST(VelmoraValues, TapValueIsSamplesAt48kHzTimes1024) {
    EXPECT_EQ(tapValueFromSeconds(0.5), 24576000);
    EXPECT_DOUBLE_EQ(tapValueMilliseconds(24576000), 500.0);
    // 10 BPM: 6 s, beyond what the ms spin shows, still the whole value.
    EXPECT_EQ(tapValueFromSeconds(6.0), 294912000);
    // Cut toward zero, bounded to the signed 32-bit range.
    EXPECT_EQ(tapValueFromSeconds(0.0000001), 4);
    // A million seconds would need about 4.9e13, far past 32 bits, so the result stops at the
    // maximum; a value that is not a number gives 0.
    EXPECT_EQ(tapValueFromSeconds(1e6), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tapValueFromSeconds(std::nan("")), 0);
}

TEST(VelmoraValues, FilterLabels) {
    struct Case {
        FilterKnob knob;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {FilterKnob::inputLowPass, 0, "OFF"},       {FilterKnob::lowPass, 0, "OFF"},
        {FilterKnob::highPass, 0, "OFF"},           {FilterKnob::sampleRate, 0, "OFF"},
        {FilterKnob::inputLowPass, 1, "20219 Hz"},  {FilterKnob::lowPass, 1, "15952 Hz"},
        {FilterKnob::highPass, 1, "83 Hz"},         {FilterKnob::sampleRate, 1, "47276 Hz"},
        {FilterKnob::inputLowPass, 255, "1528 Hz"}, {FilterKnob::lowPass, 255, "790 Hz"},
        {FilterKnob::highPass, 255, "1512 Hz"},     {FilterKnob::sampleRate, 255, "0 Hz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filterLabel(c.knob, c.value), c.text) << static_cast<int>(c.knob) << " at " << c.value;
    }
}

// There are twelve presets, indexed 0 to 11. A byte between presets gives -1, and an index outside
// the list gives byte 0.
TEST(VelmoraValues, Tap2RatioPresetsMatchOnlyTheirExactByte) {
    EXPECT_EQ(tap2RatioIndex(159), 6);
    EXPECT_EQ(tap2RatioIndex(128), 5);
    EXPECT_EQ(tap2RatioIndex(32), 0);
    EXPECT_EQ(tap2RatioIndex(255), 11);
    EXPECT_EQ(tap2RatioIndex(100), -1);
    EXPECT_EQ(tap2RatioByte(0), 32);
    EXPECT_EQ(tap2RatioByte(-1), 0);
    EXPECT_EQ(tap2RatioByte(12), 0);
}

TEST(VelmoraValues, ControlSourcesBringTheirRange) {
    for (const int source : {0, 3}) {
        EXPECT_EQ(controlSourceRange(source).range, 1023);
        EXPECT_EQ(controlSourceRange(source).minimum, 0);
    }
    // These are the numbers a chosen source writes into the block: 200 is C8 00 and 410 is 9A 01.
    for (const int source : {1, 2, 4, 5}) {
        EXPECT_EQ(controlSourceRange(source).range, 200);
        EXPECT_EQ(controlSourceRange(source).minimum, 410);
    }
}

}  // namespace
