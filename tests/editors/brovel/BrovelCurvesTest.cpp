// The compressor editor's numbers without a window: the knee widths, the
// transfer curves with their operating points and gain figures, the readout
// texts and the makeup gain.

#include "editors/brovel/BrovelCurves.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvel::brovel;

// Calls the functions of orvel::brovel with literal knob positions and levels and compares the
// results with figures worked out by hand. Tables carry the inputs with the expected results, and
// a trace or a streamed label names the row that fails. Most computed decibel values have a small
// absolute tolerance, while texts, knee widths and byte-cut positions must match exactly. The
// tests share constants and a helper but no changing state, so their order does not matter.
constexpr double kCurveTolerance = 1e-9;
// The ratio knob at its top: 20 : 1.
constexpr double kRatio20 = 1;
// The threshold knob in the middle: -30 dB.
constexpr double kThresholdMinus30 = 0.5;

void expectNear(const GraphPoint& actual, const GraphPoint& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kCurveTolerance) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, kCurveTolerance) << what << " y";
}

// ---- Knee widths ----

TEST(BrovelCurves, KneeWidthsRunFromOneDecibelForOffToThirtyAndNoneOutsideTheList) {
    // Entry 0 stands apart with 1 dB; from entry 1 on the width is three times the index, up to 3
    // * 10 = 30.
    const std::array<double, 11> widths = {1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
    for (int index = 0; index < 11; ++index) {
        EXPECT_EQ(kneeWidthDb(index), widths[static_cast<std::size_t>(index)]) << index;
    }
    // 11 is the first index past the list and 15 the largest a four-bit field can hold, so a
    // stored knee index can lack a width and a caller has to handle the empty result.
    for (const int outside : {-1, 11, 15, 255}) {
        EXPECT_EQ(kneeWidthDb(outside), std::nullopt) << outside;
    }
}

// The first four arguments are the line's two points, the last is the x or y asked about. From
// (-30, -30) to (0, -28.5) the slope is 1.5 / 30 = 0.05, so x = -27 gives -30 + 3 * 0.05 = -29.85.
TEST(BrovelCurves, StraightLinesGiveYAtXAndXAtY) {
    EXPECT_DOUBLE_EQ(lineYAt(0, 0, 10, 5, 4), 2);
    EXPECT_NEAR(lineYAt(-30, -30, 0, -28.5, -27), -29.85, kCurveTolerance);
    // With both x at 3 the slope would be 6 / 0, and 0 times that is not a number; the fixed
    // answer keeps it out of the result.
    EXPECT_DOUBLE_EQ(lineYAt(3, 1, 3, 7, 3), 0) << "a vertical line gives 0";
    EXPECT_NEAR(lineXAt(-32.5, -80, -30, -30, -33), -30.15, kCurveTolerance);
    EXPECT_DOUBLE_EQ(lineXAt(2, 4, 9, 4, 4), 2) << "a horizontal line gives its first x";
}

// ---- Transfer curves ----

struct CurveCase {
    const char* what;
    int mode;
    CurveSettings settings;
    double level;
    // In order: the end at the floor, the lower knee edge K1, the threshold T, the upper knee edge
    // K2 and the end at 0 dB.
    std::array<GraphPoint, 5> curve;
    GraphPoint point;
    // Positive when the compressor reduces, negative when the expander does; the meter figure has
    // the same size and is negative in both modes.
    double gain;
    double meter;
};

TEST(BrovelCurves, CurvesPointsAndGainFigures) {
    // T -30 dB, R 20, W 6: K1 -33, K2 -27; the compressor's top (0, -28.5),
    // the expander's bottom (-32.5, -80).
    const CurveSettings t30r20w6{kThresholdMinus30, kRatio20, 6};
    // Above T the output rises 1 dB for 20 dB of input: K2 gives -30 + 3 / 20 = -29.85 and the top
    // -30 + 30 / 20 = -28.5.
    const std::array<GraphPoint, 5> compressor30 = {{{-80, -80}, {-33, -33}, {-30, -30}, {-27, -29.85}, {0, -28.5}}};
    // The expander's steep part lies below T, and x follows from y: y = -80 belongs to x = -30 -
    // 50 / 20 = -32.5.
    const std::array<GraphPoint, 5> expander30 = {{{-32.5, -80}, {-30.15, -33}, {-30, -30}, {-27, -27}, {0, 0}}};
    // T 0 dB, R 5.75, "OFF": K1 -0.5, K2 +0.5.
    const CurveSettings t0r575off{1, 0.5, 1};
    const std::array<GraphPoint, 5> compressor0 = {{{-80, -80}, {-0.5, -0.5}, {0, 0}, {0.5, 0}, {0, 0}}};
    const std::array<GraphPoint, 5> expander0 = {{{-80 / 5.75, -80}, {-0.5 / 5.75, -0.5}, {0, 0}, {0.5, 0}, {0, 0}}};

    // The expected gain is the distance past the threshold times 1 - 1 / R, here 0.95: 10 dB over
    // gives 9.5 and the expander's 20 dB under gives 19. The knee's 0.75 takes the same factor and
    // becomes 0.7125.
    const std::vector<CurveCase> cases = {
        // Compressor: below the knee nothing happens.
        {"compressor below the knee", 0, t30r20w6, -50, compressor30, {-50, -50}, 0, 0},
        // Above it y = x - T: 10 dB over, 9.5 dB of reduction.
        {"compressor above the knee", 0, t30r20w6, -20, compressor30, {-20, -29.5}, 9.5, -9.5},
        // In the knee the quadratic: at T, (W/2)^2 / 2W = 0.75.
        {"compressor inside the knee", 0, t30r20w6, -30, compressor30, {-30, -30.7125}, 0.7125, -0.7125},
        // Above 0 dB the input is taken at 0 dB: 30 dB over, not 36.
        {"compressor above 0 dB", 0, t30r20w6, 6, compressor30, {0, -28.5}, 28.5, -28.5},
        {"compressor at the floor", 0, t30r20w6, -80, compressor30, {-80, -80}, 0, 0},
        {"compressor threshold at 0 dB", 0, t0r575off, -10, compressor0, {-10, -10}, 0, 0},
        // Expander: the reading is the output side, the point (x - g, x).
        {"expander below the knee", 1, t30r20w6, -50, expander30, {-31, -50}, -19, -19},
        {"expander inside the knee", 1, t30r20w6, -30, expander30, {-29.2875, -30}, -0.7125, -0.7125},
        {"expander above the knee", 1, t30r20w6, -10, expander30, {-10, -10}, 0, 0},
        // Pinned to the corner, the gain figure still computed.
        {"expander at the floor", 1, t30r20w6, -80, expander30, {-80, -80}, -47.5, -47.5},
        {"expander threshold at 0 dB",
         1,
         t0r575off,
         -10,
         expander0,
         {-10 + 10 * (1 - 1 / 5.75), -10},
         -10 * (1 - 1 / 5.75),
         -10 * (1 - 1 / 5.75)},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TransferCurve drawn = transferCurve(c.mode, c.settings, c.level);
        for (std::size_t i = 0; i < c.curve.size(); ++i) {
            expectNear(drawn.curve[i], c.curve[i], ("pair " + std::to_string(i)).c_str());
        }
        expectNear(drawn.point, c.point, "point");
        EXPECT_NEAR(drawn.gain, c.gain, kCurveTolerance);
        EXPECT_NEAR(drawn.meter, c.meter, kCurveTolerance);
    }
}

// (With the threshold at 0 dB the fourth pair is (K2, 0) whatever the ratio:
// see the table above.)
TEST(BrovelCurves, RatioOneDrawsTheIdentityWithNoGainWhateverTheRest) {
    // At ratio 1 the factor 1 - 1 / R is 0, so threshold and knee drop out of the result. This
    // holds even where the knee passes the right end: threshold v 0.9 is -6 dB, and a 30 dB knee
    // puts K2 at +9.
    for (const int mode : {0, 1}) {
        for (const double thresholdV : {0.0, 0.3, 0.9}) {
            for (const double width : {1.0, 30.0}) {
                for (const double level : {-90.0, -55.0, -30.0, -1.0, 0.0}) {
                    SCOPED_TRACE(testing::Message() << "mode " << mode << " threshold v " << thresholdV << " knee "
                                                    << width << " level " << level);
                    const TransferCurve drawn = transferCurve(mode, {thresholdV, 0, width}, level);
                    for (const GraphPoint& pair : drawn.curve) {
                        EXPECT_NEAR(pair.x, pair.y, kCurveTolerance);
                    }
                    EXPECT_NEAR(drawn.curve.front().x, -80, kCurveTolerance);
                    EXPECT_NEAR(drawn.curve.back().x, 0, kCurveTolerance);
                    EXPECT_EQ(drawn.gain, 0);
                    EXPECT_NEAR(drawn.point.x, drawn.point.y, kCurveTolerance);
                }
            }
        }
    }
}

TEST(BrovelCurves, TheKneeOffLiesHalfADecibelEitherSideOfTheThreshold) {
    const double width = *kneeWidthDb(0);
    for (const double thresholdV : {0.0, 0.25, 0.9}) {
        const double threshold = thresholdDb(thresholdV);
        const TransferCurve compressor = compressorCurve({thresholdV, 0.7, width}, -40);
        EXPECT_NEAR(compressor.curve[1].x, threshold - 0.5, kCurveTolerance);
        EXPECT_NEAR(compressor.curve[3].x, threshold + 0.5, kCurveTolerance);
        const TransferCurve expander = expanderCurve({thresholdV, 0.7, width}, -40);
        // The expander is read from its output side, so the lower knee edge appears in y, while x
        // there depends on the ratio too.
        EXPECT_NEAR(expander.curve[1].y, threshold - 0.5, kCurveTolerance);
        EXPECT_NEAR(expander.curve[3].x, threshold + 0.5, kCurveTolerance);
    }
}

TEST(BrovelCurves, ALevelThatIsNotANumberCountsAsTheFloor) {
    // Plus infinity goes to the floor as well, unlike a large finite level, which the compressor
    // takes at 0 dB.
    const double notFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (const int mode : {0, 1}) {
        // The reference comes from the same function because the figures at the floor depend on
        // the mode: the table above has a gain of 0 for the compressor and -47.5 for the expander.
        const TransferCurve floor = transferCurve(mode, {kThresholdMinus30, kRatio20, 6}, kFloorDb);
        for (const double level : notFinite) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << level);
            const TransferCurve drawn = transferCurve(mode, {kThresholdMinus30, kRatio20, 6}, level);
            EXPECT_EQ(drawn.point, (GraphPoint{kFloorDb, kFloorDb}));
            EXPECT_EQ(drawn.gain, floor.gain);
            EXPECT_EQ(drawn.meter, floor.meter);
            EXPECT_FALSE(std::isnan(drawn.meter));
        }
    }
    EXPECT_EQ(finiteLevel(-12.5), -12.5);
}

// ---- Readouts ----

struct TextCase {
    const char* what;
    std::string shown;
    std::string expected;
};

TEST(BrovelCurves, ReadoutTexts) {
    // The side-chain sweep is geometric from 6 Hz, so its middle is the square root of the product
    // of its ends: sqrt(6 * 10000) = 244.9 and sqrt(6 * 24000) = 379.5.
    const std::vector<TextCase> cases = {
        {"ratio at 0", ratioText(0), "1.00 : 1"},
        {"ratio in the middle", ratioText(0.5), "5.75 : 1"},
        {"ratio at the top", ratioText(1), "20.00 : 1"},
        {"threshold at 0", thresholdText(0), "-60.0 dB"},
        {"threshold in the middle", thresholdText(0.5), "-30.0 dB"},
        {"threshold at the top", thresholdText(1), "0.0 dB"},
        {"time at 0", timeText(0), "20.8 us"},
        {"time just under 1 ms", timeText(0.3102), "999.0 us"},
        {"time just over 1 ms", timeText(0.3103), "1.0 ms"},
        {"time in the middle", timeText(0.5), "10.7 ms"},
        {"time at the top", timeText(1), "5461.2 ms"},
        {"output at 0", outputGainText(0), "-24.0 dB"},
        {"output in the middle has no sign", outputGainText(0.5), "0.0 dB"},
        {"output at the top", outputGainText(1), "+24.0 dB"},
        {"blend at 0", blendText(0), "100.0% Wet"},
        {"blend at a quarter", blendText(0.25), "75.0% Wet"},
        {"blend at the top", blendText(1), "0.0% Wet"},
        {"high-pass bottom", sideChainText(0, 0, 254, kHighPassTopHz), "6.0 Hz"},
        {"high-pass top", sideChainText(254, 0, 254, kHighPassTopHz), "10000.0 Hz"},
        {"low-pass top", sideChainText(254, 0, 254, kLowPassTopHz), "24000.0 Hz"},
        // A sub-range squeezed to the middle position: the sweep's middle
        // whatever the knob says.
        {"high-pass on a point range", sideChainText(30, 127, 127, kHighPassTopHz), "244.9 Hz"},
        {"low-pass on a point range", sideChainText(200, 127, 127, kLowPassTopHz), "379.5 Hz"},
        // A sub-range from the middle to the top: the knob's bottom is the middle.
        {"high-pass from the middle", sideChainText(0, 127, 254, kHighPassTopHz), "244.9 Hz"},
        {"input gain at 0", inputGainText(0), "-Inf"},
        {"input gain at a quarter", inputGainText(63.5), "-6.0 dB"},
        {"input gain in the middle has no sign", inputGainText(127), "0.0 dB"},
        {"input gain at the top", inputGainText(254), "+24.1 dB"},
        {"makeup 0", makeupText(0), "+0.0 dB"},
        // A zero of either sign is no gain; a gain just below 0 keeps its sign.
        {"makeup -0", makeupText(-0.0), "+0.0 dB"},
        {"makeup of the trim's middle and a reading of -0", makeupText(makeupGainDb(true, -0.0, 127)), "+0.0 dB"},
        {"makeup just below 0", makeupText(-0.04), "-0.0 dB"},
        {"makeup just above 0", makeupText(0.04), "+0.0 dB"},
        {"makeup below 0", makeupText(-3.46), "-3.5 dB"},
        {"makeup above 0", makeupText(12.26), "+12.3 dB"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.shown, c.expected) << c.what;
    }
}

TEST(BrovelCurves, TheTimeUnitIsNotAFortyEighthAndTheUnitSwitchesAtOneMillisecond) {
    // A unit of 1 / 48 would show at the top of the knob: 262144 / 48 rounds to 5461.3 ms, while
    // 262144 * 0.020833 rounds to the 5461.2 of the readout table.
    EXPECT_DOUBLE_EQ(timeMs(0), 0.020833);
    EXPECT_DOUBLE_EQ(timeMs(1), 262144 * 0.020833);
    // Where 2^(18 v) x 0.020833 reaches 1 ms: v about 0.31.
    const double switchAt = std::log2(1 / 0.020833) / 18;
    EXPECT_NEAR(switchAt, 0.31, 0.001);
    EXPECT_NE(timeText(switchAt - 1e-6).find(" us"), std::string::npos);
    EXPECT_NE(timeText(switchAt + 1e-6).find(" ms"), std::string::npos);
}

TEST(BrovelCurves, SideChainPositionsAreCutToTheirLowByte) {
    // The fraction is dropped and the low eight bits are kept: 256.7 becomes 256 and then 0, the
    // bottom of the knob and not its top.
    EXPECT_EQ(sideChainHz(256.7, 0, 254, kHighPassTopHz), sideChainHz(0, 0, 254, kHighPassTopHz));
    EXPECT_EQ(sideChainHz(100.9, 0, 254, kHighPassTopHz), sideChainHz(100, 0, 254, kHighPassTopHz));
    EXPECT_EQ(sideChainHz(100, 0.5, 254.9, kLowPassTopHz), sideChainHz(100, 0, 254, kLowPassTopHz));
}

// ---- Makeup ----

TEST(BrovelCurves, MakeupTrimSpansMinus24To30AndAutoAddsThePedalsGain) {
    struct TrimCase {
        int slider;
        double trim;
    };
    // Two straight pieces meet at 127, with 24 dB over the lower half and 30 dB over the upper.
    // Slider 63 gives about -12.1 and slider 128 about +0.24.
    const std::vector<TrimCase> trims = {
        {0, -24}, {63, -24 * (0.5 - 63.0 / 254) * 2}, {127, 0}, {128, (128.0 / 254 - 0.5) * 60}, {254, 30}};
    for (const TrimCase& c : trims) {
        EXPECT_NEAR(makeupTrimDb(c.slider), c.trim, kCurveTolerance) << c.slider;
    }
    EXPECT_NEAR(makeupGainDb(true, -6.5, 127), -6.5, kCurveTolerance);
    // The trim's 30 and the reading's -6.5 make 23.5; with the automatic part off the same reading
    // is left out.
    EXPECT_NEAR(makeupGainDb(true, -6.5, 254), 23.5, kCurveTolerance);
    EXPECT_NEAR(makeupGainDb(false, -6.5, 254), 30, kCurveTolerance);
    EXPECT_NEAR(makeupGainDb(false, -6.5, 127), 0, kCurveTolerance);
}

}  // namespace
