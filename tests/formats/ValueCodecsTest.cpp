// The value codecs are shared by device classes, firmware files and editors:
// every quirk below is something stored data or a device relies on.

#include "formats/BitFields.h"
#include "formats/Checksums.h"
#include "formats/FixedPoint.h"
#include "formats/Interpolation.h"
#include "formats/SevenBitPairs.h"
#include "formats/VersionText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteSum16Test, SumsTheFirstNBytesIntoAWrappingWord) {
    const Bytes bytes{0xFF, 0xFF, 0x02};
    EXPECT_EQ(byteSum16(bytes), 0x0200);
    EXPECT_EQ(byteSum16(bytes, 2), 0x01FE);
    EXPECT_EQ(byteSum16(bytes, 0), 0);
    EXPECT_EQ(byteSum16(bytes, -5), 0);
    EXPECT_EQ(byteSum16(bytes, 99), 0x0200) << "n beyond the vector reads only the vector";
    EXPECT_EQ(byteSum16(Bytes{}), 0);
    const Bytes many(65536 + 3, 0x01);
    EXPECT_EQ(byteSum16(many), 3) << "the accumulator wraps at 16 bits";
}

TEST(Fixed28Test, EncodesAndDecodesTheDspWord) {
    struct Case {
        double value;
        std::uint32_t word;
    };
    const Case cases[] = {
        {1.0, 0x00800000},  {-1.0, 0x0F800000}, {0.1, 0x000CCCCC},  // cut toward zero
        {-0.1, 0x0FF33334},  // magnitude cut toward zero, then 28-bit two's complement
        {0.0, 0x00000000},  {0.5, 0x00400000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(encodeFixed28(c.value)), c.word) << c.value;
    }
    EXPECT_DOUBLE_EQ(decodeFixed28(0x0F800000), -1.0);
    EXPECT_DOUBLE_EQ(decodeFixed28(0x07FFFFFF), 15.99999988079071);
    EXPECT_DOUBLE_EQ(decodeFixed28(0x08000000), -16.0);
    EXPECT_DOUBLE_EQ(decodeFixed28(0x00400000), 0.5);
}

TEST(Fixed28Test, RoundTripsBelowSixteenUpToOneStep) {
    for (double x = -15.9; x < 16; x += 0.731) {
        EXPECT_NEAR(decodeFixed28(static_cast<std::uint32_t>(encodeFixed28(x))), x, 1.0 / 8388608) << x;
    }
}

TEST(Fixed28Test, PositiveValuesAreNotMaskedButOutOfRangeOnesSaturate) {
    EXPECT_EQ(encodeFixed28(16.0), 0x08000000) << "not masked to 28 bits";
    EXPECT_EQ(encodeFixed28(1e12), INT32_MAX);
    EXPECT_EQ(encodeFixed28(-1e12) & ~0x0FFFFFFF, 0) << "negative words stay within 28 bits";
    EXPECT_EQ(encodeFixed28(std::nan("")), 0);
}

TEST(SevenBitPairsTest, CarriesHighBitsAsSeparateBytes) {
    const Bytes data{0x7F, 0x80, 0xFF};
    Bytes pairs(6, 0xEE);
    EXPECT_EQ(encode7bitPairs(data, pairs, 3), 6);
    EXPECT_EQ(pairs, (Bytes{0x00, 0x7F, 0x01, 0x00, 0x01, 0x7F}));

    Bytes decoded(3, 0xEE);
    EXPECT_EQ(decode7bitPairs(pairs, decoded, 6), 3);
    EXPECT_EQ(decoded, data);
}

TEST(SevenBitPairsTest, OnlyExactlyOneInTheFlagByteSetsBitSeven) {
    const Bytes pairs{0x02, 0x05, 0x81, 0x05, 0x01, 0x05};
    Bytes decoded(3);
    decode7bitPairs(pairs, decoded, 6);
    EXPECT_EQ(decoded, (Bytes{0x05, 0x05, 0x85}));
}

// Lengths come from device replies and scene files: they must never take the
// codec outside its buffers.
TEST(SevenBitPairsTest, OddOrOversizedLengthsStayInsideTheBuffers) {
    const Bytes pairs{0x00, 0x11, 0x01, 0x22, 0x00};
    struct Case {
        int m;
        std::size_t outSize;
        int decoded;
        Bytes out;
    };
    const Case cases[] = {
        {5, 3, 2, {0x11, 0xA2, 0xEE}},   // odd: the half pair at the end is not read
        {99, 3, 2, {0x11, 0xA2, 0xEE}},  // beyond the input: only whole pairs it holds
        {4, 1, 1, {0x11}},               // no more than the output holds
        {-4, 3, 0, {0xEE, 0xEE, 0xEE}},
        {1, 3, 0, {0xEE, 0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        Bytes out(c.outSize, 0xEE);
        EXPECT_EQ(decode7bitPairs(pairs, out, c.m), c.decoded) << "m = " << c.m;
        EXPECT_EQ(out, c.out) << "m = " << c.m;
    }

    const Bytes data{0x80, 0x01};
    Bytes small(3, 0xEE);
    EXPECT_EQ(encode7bitPairs(data, small, 2), 2) << "only one whole pair fits";
    EXPECT_EQ(small, (Bytes{0x01, 0x00, 0xEE}));
    Bytes room(8, 0xEE);
    EXPECT_EQ(encode7bitPairs(data, room, 4), 4) << "no more pairs than input bytes";
    EXPECT_EQ(encode7bitPairs(data, room, -1), 0);
}

TEST(VersionTest, SplitsMajorAndMinorAtTheDot) {
    struct Case {
        const char* text;
        int major;
        int minor;
    };
    const Case cases[] = {
        {"1.05", 1, 5},  {"1.10", 1, 10},         {"2", 0, 0},  // one part
        {"1..5", 0, 0},                                         // three parts
        {".5", 0, 5},                                           // the empty first part is not a number
        {"1.5.", 1, 5},                                         // an empty part at the end is dropped
        {"1.5.3", 0, 0}, {" 3.+4", 3, 4},                       // blanks and a sign are accepted
        {"3a.4", 0, 4},                                         // any other character makes the part invalid
        {"", 0, 0},      {"99999999999.1", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseVersionMajor(c.text), c.major) << c.text;
        EXPECT_EQ(parseVersionMinor(c.text), c.minor) << c.text;
    }
}

TEST(SplitTokensTest, LeavesOutEmptyPieces) {
    const wxArrayString tokens = splitTokens(",a,,b,", ",");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], "a");
    EXPECT_EQ(tokens[1], "b");

    const wxArrayString mixed = splitTokens("1;2 3", "; ");
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[2], "3");
    EXPECT_TRUE(splitTokens(",,,", ",").empty());
}

TEST(InterpolationTest, LogInterpolateIsAGeometricTaper) {
    EXPECT_NEAR(logInterpolate(0, 100, 20, 20000), 20, 1e-9);
    EXPECT_NEAR(logInterpolate(100, 100, 20, 20000), 20000, 1e-9);
    EXPECT_NEAR(logInterpolate(50, 100, 20, 20000), std::sqrt(20.0 * 20000.0), 1e-9);
    EXPECT_NEAR(logInterpolate(50, 100, 20, 20000), 632.46, 0.01);
}

// A zero or negative minimum has no logarithmic taper; the knob must still give
// finite values from min to max, never NaN or infinity.
TEST(InterpolationTest, LogInterpolateGuardsItsArguments) {
    struct Case {
        int step;
        int steps;
        double min;
        double max;
        double expected;
    };
    const Case cases[] = {
        {.step = 0, .steps = 10, .min = 0, .max = 100, .expected = 0},
        {.step = 5, .steps = 10, .min = 0, .max = 100, .expected = 50},
        {.step = 10, .steps = 10, .min = 0, .max = 100, .expected = 100},
        {.step = 5, .steps = 10, .min = -10, .max = 10, .expected = 0},
        {.step = 5, .steps = 10, .min = 10, .max = 0, .expected = 5},
        {.step = 3, .steps = 0, .min = 20, .max = 200, .expected = 20},  // no steps: the minimum
    };
    for (const Case& c : cases) {
        const double value = logInterpolate(c.step, c.steps, c.min, c.max);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_DOUBLE_EQ(value, c.expected) << c.step << "/" << c.steps << " of " << c.min << ".." << c.max;
    }
}

TEST(InterpolationTest, LinearHelpers) {
    EXPECT_DOUBLE_EQ(interpolateLinear(0, 10, 10, 20, 5), 15);
    EXPECT_DOUBLE_EQ(interpolateLinear(0, 10, 10, 20, 20), 30) << "extrapolates";
    EXPECT_DOUBLE_EQ(interpolateLinear(3, 10, 3, 20, 5), 0) << "x1 equal to x0";
    EXPECT_DOUBLE_EQ(mapRangeLinear(0, 0, 100, 10, 5), 50) << "5 of 0..10 onto 0..100";
    EXPECT_DOUBLE_EQ(mapRangeLinear(-1, 20, 1, 40, 40), 1);
    EXPECT_DOUBLE_EQ(logBase(8, 2), 3);
    EXPECT_DOUBLE_EQ(logBase(100, 10), 2);
}

TEST(StepMappingTest, StepsAndRangesMapBothWays) {
    EXPECT_EQ(scaleStepToRange(0, 4, 100), 12);
    EXPECT_EQ(scaleStepToRange(3, 4, 100), 87);
    EXPECT_EQ(scaleStepToRange(4, 4, 100), 100) << "clamped to the range";
    EXPECT_EQ(scaleRangeToStep(50, 4, 100), 2);
    EXPECT_EQ(scaleRangeToStep(100, 3, 100), 3) << "the top of the range is one past the last step";
    // The share is 25.4, not 25: 25 is still step 0, 253 step 9, 254 step 10.
    EXPECT_EQ(scaleRangeToStep(25, 10, 254), 0);
    EXPECT_EQ(scaleRangeToStep(26, 10, 254), 1);
    EXPECT_EQ(scaleRangeToStep(253, 10, 254), 9);
    EXPECT_EQ(scaleRangeToStep(254, 10, 254), 10);
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(scaleRangeToStep(scaleStepToRange(step, 8, 1000), 8, 1000), step);
    }
}

// Ranges and step counts come from model tables and engine configurations: a
// range smaller than the step count made the share 0 and the mapping divide by it.
TEST(StepMappingTest, ZeroOrTooSmallRangesAreGuarded) {
    struct Case {
        int value;
        int steps;
        int range;
        int expected;
    };
    const Case cases[] = {
        {5, 4, 0, 0},     // zero range
        {2, 10, 3, 6},    // range below steps: the exact ratio 2 * 10 / 3
        {3, 10, 3, 10},   // the top of the range is the last step
        {7, 0, 100, 0},   // zero steps
        {1, -4, 100, 0},  // share -25: 1 / -25 cut toward zero
        {INT32_MAX, 1000000, 1, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleRangeToStep(c.value, c.steps, c.range), c.expected)
            << c.value << " with " << c.steps << " steps over " << c.range;
    }
    EXPECT_EQ(scaleStepToRange(3, 0, 100), 0);
    EXPECT_EQ(scaleStepToRange(INT32_MIN, 1, INT32_MAX), INT32_MIN) << "saturates instead of overflowing";
}

TEST(SetBitFieldTest, StoresTheFieldAndKeepsTheOtherBits) {
    struct Case {
        std::uint8_t target;
        int width;
        int shift;
        int value;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {.target = 0xFF, .width = 3, .shift = 2, .value = 5, .expected = 0xF7},
        {.target = 0x00, .width = 3, .shift = 2, .value = 5, .expected = 0x14},
        {.target = 0x00, .width = 1, .shift = 7, .value = 1, .expected = 0x80},
        {.target = 0xA5, .width = 0, .shift = 3, .value = 1, .expected = 0xA5},  // width 0 changes nothing
        {.target = 0x00, .width = 8, .shift = 0, .value = 0x1C3, .expected = 0xC3},
        // The value is masked to the field width: a too-large value must not
        // spill into the neighbouring fields.
        {.target = 0x00, .width = 3, .shift = 2, .value = 0xFF, .expected = 0x1C},
        {.target = 0x81, .width = 2, .shift = 3, .value = 7, .expected = 0x99},
        {.target = 0x00, .width = 2, .shift = 6, .value = 0xF, .expected = 0xC0},
        {.target = 0x00, .width = 3, .shift = 0, .value = -1, .expected = 0x07},
        // Widths and shifts outside the byte change nothing.
        {.target = 0x12, .width = 9, .shift = 0, .value = 1, .expected = 0x12},
        {.target = 0x12, .width = 1, .shift = 8, .value = 1, .expected = 0x12},
        {.target = 0x12, .width = -1, .shift = 0, .value = 1, .expected = 0x12},
    };
    for (const Case& c : cases) {
        std::uint8_t target = c.target;
        setBitField(target, c.width, c.shift, c.value);
        EXPECT_EQ(target, c.expected) << "width " << c.width << " shift " << c.shift << " value " << c.value;
    }
}

TEST(GetBitFieldTest, ReadsWhatSetBitFieldStores) {
    struct Case {
        std::uint8_t source;
        int width;
        int shift;
        int expected;
    };
    const Case cases[] = {
        {.source = 0xF7, .width = 3, .shift = 2, .expected = 5},
        {.source = 0x14, .width = 3, .shift = 2, .expected = 5},
        {.source = 0x80, .width = 1, .shift = 7, .expected = 1},
        {.source = 0x7F, .width = 1, .shift = 7, .expected = 0},
        {.source = 0xC3, .width = 8, .shift = 0, .expected = 0xC3},
        {.source = 0x99, .width = 2, .shift = 3, .expected = 3},
        {.source = 0xA5, .width = 0, .shift = 3, .expected = 0},
        // A field reaching past the byte reads the bits the byte has.
        {.source = 0xC0, .width = 4, .shift = 6, .expected = 3},
        // Widths and shifts outside the byte read as 0.
        {.source = 0xFF, .width = 9, .shift = 0, .expected = 0},
        {.source = 0xFF, .width = 1, .shift = 8, .expected = 0},
        {.source = 0xFF, .width = -1, .shift = 0, .expected = 0},
        {.source = 0xFF, .width = 1, .shift = -1, .expected = 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getBitField(c.source, c.width, c.shift), c.expected)
            << "source " << int{c.source} << " width " << c.width << " shift " << c.shift;
    }
    // Every value a field can hold reads back as stored, whatever surrounds it.
    for (int width = 1; width <= 8; ++width) {
        for (int shift = 0; shift + width <= 8; ++shift) {
            for (int value = 0; value < (1 << width); ++value) {
                std::uint8_t byte = 0x5A;
                setBitField(byte, width, shift, value);
                ASSERT_EQ(getBitField(byte, width, shift), value) << "width " << width << " shift " << shift;
            }
        }
    }
}

}  // namespace
