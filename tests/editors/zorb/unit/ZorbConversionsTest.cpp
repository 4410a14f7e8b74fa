// What the equaliser's spins and knobs store, how stored values are shown,
// and what the equaliser reset writes.
#include "editors/zorb/ZorbConversions.h"

#include "editors/zorb/ZorbTables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace orvel::zorb {
namespace {

// A spin steps by adding its increment to the double it shows, so its values
// drift off the decimal grid (1.5999999999999999 after eight 0.2 steps from 0).
// Every value it reaches must still store as its own step.
TEST(ZorbConversionsTest, EveryLevelASpinReachesStoresAsItsOwnStep) {
    struct Walk {
        double from;
        double step;
        int firstLevel;
        int count;
    };
    for (const Walk& w :
         {Walk{-18, 0.2, -90, 181}, Walk{18, -0.2, 90, 181}, Walk{0, 0.2, 0, 91}, Walk{0, -0.2, 0, 91}}) {
        double v = w.from;
        for (int k = 0; k < w.count; ++k) {
            const int expected = w.firstLevel + (w.step > 0 ? k : -k);
            ASSERT_EQ(levelFromDb(v), expected) << "from " << w.from << " after " << k << " steps: " << v;
            ASSERT_EQ(extValueFromSpin(kAssignableLevelDb, v), expected) << v;
            v += w.step;
        }
    }
}

TEST(ZorbConversionsTest, EveryQASpinReachesStoresAsItsOwnIndex) {
    double up = 0.5;
    for (int index = 0; index < kQCount; ++index) {
        ASSERT_EQ(qIndexFromQ(up), index) << up;
        ASSERT_EQ(extValueFromSpin(kAssignableQ, up), index) << up;
        up += 0.1;
    }
    double down = 10.0;
    for (int index = kQCount - 1; index >= 0; --index) {
        ASSERT_EQ(qIndexFromQ(down), index) << down;
        down -= 0.1;
    }
    // What a refresh shows for an index stores as that index again.
    for (int index = 0; index < kQCount; ++index) EXPECT_EQ(qIndexFromQ(zorbQ(index)), index);
}

// Values between steps still truncate: toward zero for levels, down to the
// step at or below for a Q; a Q outside the table is clamped.
TEST(ZorbConversionsTest, OffStepValuesTruncate) {
    struct Case {
        double value;
        int level;
    };
    for (const Case& c : std::vector<Case>{{0.0, 0},
                                           {0.1, 0},
                                           {-0.1, 0},
                                           {1.59, 7},
                                           {-1.59, -7},
                                           {-0.2, -1},
                                           {12.0, 60},
                                           {-12.0, -60},
                                           {18, 90},
                                           {-18, -90},
                                           {0.19999, 0},
                                           {-0.19999, 0}}) {
        EXPECT_EQ(levelFromDb(c.value), c.level) << c.value;
    }
    struct QCase {
        double q;
        int index;
    };
    for (const QCase& c : std::vector<QCase>{{0.5, 0},
                                             {0.6, 1},
                                             {1.0, 5},
                                             {3.3, 28},
                                             {10.0, 95},
                                             {0.65, 1},
                                             {0.69999, 1},
                                             {0.4, 0},
                                             {-3, 0},
                                             {10.05, 95},
                                             {20, 95}}) {
        EXPECT_EQ(qIndexFromQ(c.q), c.index) << c.q;
    }
}

TEST(ZorbConversionsTest, ThresholdKnobAndExternalControlValues) {
    EXPECT_EQ(thresholdFromDb(-100), 0);
    EXPECT_EQ(thresholdFromDb(-25), 75);
    EXPECT_EQ(thresholdFromDb(-60.5), 39);
    double v = -100;
    for (int stored = 0; stored <= 75; ++stored, v += 1) EXPECT_EQ(thresholdFromDb(v), stored);
    EXPECT_EQ(knobValue(127.9), 127);
    EXPECT_EQ(knobValue(254), 254);

    struct Case {
        int kind;
        double value;
        int stored;
    };
    for (const Case& c : std::vector<Case>{{kAssignableRaw, 254, 254},
                                           {kAssignableRaw, 12.7, 12},
                                           {kAssignableLevelDb, -12, -60},
                                           {kAssignableLevelDb, 18, 90},
                                           {kAssignableFrequency, 1000.7, 1000},
                                           {kAssignableFrequency, 20000, 20000},
                                           {kAssignableQ, 1.0, 5},
                                           {kAssignableQ, 10.0, 95},
                                           {kAssignableSwitch, 1, 1},
                                           {kAssignableSwitch, 0, 0}}) {
        EXPECT_EQ(extValueFromSpin(c.kind, c.value), c.stored) << c.kind << " " << c.value;
    }
}

// The slot's spins take the target's range, step and unit; with apply they
// show the stored ends in the target's units, otherwise the full range.
TEST(ZorbConversionsTest, ExternalControlRangeByTargetKind) {
    const std::vector<AssignableParam> targets = makeAssignableParams();
    struct Case {
        int row;
        bool apply;
        int storedMin;
        int storedMax;
        ExtRange expected;
    };
    const std::vector<Case> cases{
        {0, true, 10, 200, {0, 254, 1.0, "", "", 10, 200}},
        {0, false, 10, 200, {0, 254, 1.0, "", "", 0, 254}},
        {3, true, -60, 90, {-18, 18, 0.2, "dB", "dB", -12, 18}},
        {63, false, -60, 90, {-18, 18, 0.2, "dB", "dB", -18, 18}},
        {23, true, 100, 5000, {20, 20000, 1.0, "Hz", "Hz", 100, 5000}},
        {43, true, 5, 95, {0.5, 10, 0.1, "Q", "Q", 1.0, 10.0}},
        {43, false, 5, 95, {0.5, 10, 0.1, "Q", "Q", 0.5, 10}},
        {65, true, 0, 1, {0, 1, 1.0, "OFF", "ON", 0, 1}},
        {68, false, 1, 0, {0, 1, 1.0, "OFF", "ON", 0, 1}},
    };
    for (const Case& c : cases) {
        const ExtRange r = extControlRange(targets[static_cast<std::size_t>(c.row)], c.apply, c.storedMin, c.storedMax);
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.apply ? " applied" : ""));
        EXPECT_EQ(r.minimum, c.expected.minimum);
        EXPECT_EQ(r.maximum, c.expected.maximum);
        EXPECT_DOUBLE_EQ(r.step, c.expected.step);
        EXPECT_EQ(r.minUnit, c.expected.minUnit);
        EXPECT_EQ(r.maxUnit, c.expected.maxUnit);
        EXPECT_DOUBLE_EQ(r.minValue, c.expected.minValue);
        EXPECT_DOUBLE_EQ(r.maxValue, c.expected.maxValue);
    }
}

TEST(ZorbConversionsTest, KnobLabels) {
    struct Case {
        int value;
        const char* volume;
        const char* trim;
    };
    for (const Case& c : std::vector<Case>{
             {0, "-Inf dB", "-Inf dB"},
             {1, "-42.1 dB", "-42.1 dB"},
             {64, "-6.0 dB", "-6.0 dB"},
             {126, "-0.1 dB", "-0.1 dB"},
             {127, "0.0 dB", "0.0 dB"},
             {128, "+0.2 dB", "+0.1 dB"},
             {200, "+8.7 dB", "+3.9 dB"},
             {253, "+12.0 dB", "+6.0 dB"},
             {254, "+12.0 dB", "+6.0 dB"},
             // The knob's off value has no row of its own: never an empty text.
             {255, "+12.0 dB", "+6.1 dB"},
         }) {
        EXPECT_EQ(outputVolumeLabel(c.value), c.volume) << c.value;
        EXPECT_EQ(trimLabel(c.value), c.trim) << c.value;
    }
}

// The reset writes the equaliser's defaults and keeps everything else: the
// phase bits, the mutes, bit 7 of the channel flags and every byte outside
// the equaliser.
TEST(ZorbConversionsTest, EqualizerDefaultsKeepWhatTheyDoNotName) {
    for (std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x5A}}) {
        std::array<std::uint8_t, kBlockSize> bytes;
        bytes.fill(fill);
        const auto before = bytes;
        ZorbParamBlock params(bytes);
        applyEqualizerDefaults(params);
        SCOPED_TRACE(testing::Message() << "fill " << int(fill));
        for (int channel = 0; channel < kChannelCount; ++channel) {
            for (int band = 0; band < kBandCount; ++band) {
                EXPECT_EQ(params.level(channel, band), 0);
                EXPECT_EQ(params.frequency(channel, band), kBandStartFrequencies[static_cast<std::size_t>(band)]);
                EXPECT_EQ(params.qIndex(channel, band), 5);
            }
            EXPECT_EQ(params.gain(channel), 0);
            EXPECT_EQ(params.inputHighPass(channel), 0);
        }
        EXPECT_EQ(bytes[kFilterFlagsOffset], (fill & 0xC0) | 0x30);
        EXPECT_EQ(bytes[kChannelFlagsOffset], fill & 0x98);
        for (int at : {81, 83, 84}) EXPECT_EQ(bytes[at], before[at]) << at;
        for (std::size_t at = kGateEnableOffset; at < kBlockSize; ++at) EXPECT_EQ(bytes[at], before[at]) << at;
    }
}

}  // namespace
}  // namespace orvel::zorb
