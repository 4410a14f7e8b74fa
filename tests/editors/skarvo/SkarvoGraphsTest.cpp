// The Skarvo editor's graph math: the compressor and expander pictures at the
// ends and middle of the threshold range and across knee rows, the marker's
// clamps, the LFO's wave (sine, and attack/release reaching its ends exactly
// at the on-time and the period's end), the tempo word's rate and the band
// columns of band-split rows. Expected values are worked out by hand from the
// curves' definitions.

#include "editors/skarvo/SkarvoGraphs.h"

#include "editors/skarvo/SkarvoChoiceTables.h"
#include "formats/FixedPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::skarvo;

constexpr double kTol = 1e-9;

void expectPoint(const GraphPoint& got, const GraphPoint& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kTol) << what << " x";
    EXPECT_NEAR(got.y, want.y, kTol) << what << " y";
}

void expectCurve(const std::vector<GraphPoint>& got, const std::vector<GraphPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        expectPoint(got[i], want[i], ("curve point " + std::to_string(i)).c_str());
}

TEST(SkarvoGraphs, ThresholdAndKneeWidth) {
    EXPECT_NEAR(thresholdDb(0), -48, kTol);
    EXPECT_NEAR(thresholdDb(127), -24, kTol);
    EXPECT_NEAR(thresholdDb(254), 0, kTol);
    const std::vector<std::pair<int, double>> knees{{0, 1},
                                                    {1, 3},
                                                    {2, 6},
                                                    {3, 9},
                                                    {4, 12},
                                                    {5, 15},
                                                    // Rows the list does not have fall back to row 0.
                                                    {6, 1},
                                                    {-1, 1},
                                                    {100, 1}};
    for (const auto& [row, width] : knees) EXPECT_EQ(kneeWidthDb(row), width) << "row " << row;
}

struct CurveCase {
    const char* what;
    double threshold;
    double ratio;
    int kneeRow;
    bool expander;
    std::vector<GraphPoint> curve;
};

TEST(SkarvoGraphs, CompressorAndExpanderCurves) {
    const std::vector<CurveCase> cases{
        // T = -24, half ratio, knee 1 dB: the line above the knee runs from T to (0, T/2).
        {"compressor T -24 knee 1",
         127,
         127,
         0,
         false,
         {{-80, -80}, {-24.5, -24.5}, {-24, -24}, {-23.5, -23.75}, {0, -12}}},
        {"compressor knee row out of range uses 1 dB",
         127,
         127,
         9,
         false,
         {{-80, -80}, {-24.5, -24.5}, {-24, -24}, {-23.5, -23.75}, {0, -12}}},
        {"compressor knee row -1 uses 1 dB",
         127,
         127,
         -1,
         false,
         {{-80, -80}, {-24.5, -24.5}, {-24, -24}, {-23.5, -23.75}, {0, -12}}},
        // Full ratio at T = -48: flat from the threshold on.
        {"compressor T -48 knee 15 full ratio",
         0,
         254,
         5,
         false,
         {{-80, -80}, {-55.5, -55.5}, {-48, -48}, {-40.5, -48}, {0, -48}}},
        {"compressor T 0", 254, 127, 0, false, {{-80, -80}, {-0.5, -0.5}, {0, 0}, {0.5, 0}, {0, 0}}},
        // Below the threshold the line falls at 1/(1-r) from (T - (1-r)(80+T), -80).
        {"expander T -24 knee 1", 127, 127, 0, true, {{-52, -80}, {-24.25, -24.5}, {-24, -24}, {-23.5, -23.5}, {0, 0}}},
        {"expander T -48 knee 15 zero ratio",
         0,
         0,
         5,
         true,
         {{-80, -80}, {-55.5, -55.5}, {-48, -48}, {-40.5, -40.5}, {0, 0}}},
        {"expander knee row out of range uses 1 dB",
         0,
         127,
         6,
         true,
         {{-64, -80}, {-48.25, -48.5}, {-48, -48}, {-47.5, -47.5}, {0, 0}}},
        {"expander T 0", 254, 127, 0, true, {{-40, -80}, {-0.25, -0.5}, {0, 0}, {0.5, 0}, {0, 0}}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectCurve(compressorPicture({c.threshold, c.ratio, c.kneeRow, c.expander, -20}).curve, c.curve);
    }
}

struct MarkerCase {
    const char* what;
    double threshold;
    double ratio;
    int kneeRow;
    bool expander;
    double level;
    GraphPoint marker;
};

TEST(SkarvoGraphs, CompressorAndExpanderMarkers) {
    const double belowFloor = -200;
    const std::vector<MarkerCase> cases{
        {"compressor below the knee", 127, 127, 0, false, -30, {-30, -30}},
        {"compressor in the knee", 127, 127, 0, false, -24, {-24, -24.0625}},
        {"compressor above the knee", 127, 127, 0, false, -12, {-12, -18}},
        {"compressor in a wide knee", 0, 254, 5, false, -48, {-48, -48 - 7.5 * 7.5 / 30}},
        // Levels above 0 dB sit on the 0 dB edge of the picture.
        {"compressor level above 0 dB", 127, 127, 0, false, 6, {0, -12}},
        {"compressor at 0 dB threshold, level above 0 dB", 254, 127, 0, false, 3, {0, 0}},
        {"compressor at the floor", 127, 127, 0, false, -80, {-80, -80}},
        {"compressor below the floor", 127, 127, 0, false, belowFloor, {-80, -80}},
        {"compressor level -inf", 127, 127, 0, false, -std::numeric_limits<double>::infinity(), {-80, -80}},
        // The expander moves the input, never the level: y is the level itself.
        {"expander below the knee", 127, 127, 0, true, -40, {-32, -40}},
        {"expander in the knee", 127, 127, 0, true, -24, {-23.9375, -24}},
        {"expander above the knee", 127, 127, 0, true, -10, {-10, -10}},
        {"expander above 0 dB", 127, 127, 0, true, 4, {4, 4}},
        {"expander at the floor", 127, 127, 0, true, -80, {-80, -80}},
        {"expander below the floor", 127, 127, 0, true, belowFloor, {-80, -80}},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectPoint(compressorPicture({c.threshold, c.ratio, c.kneeRow, c.expander, c.level}).marker, c.marker,
                    "marker");
    }
}

// Distance from p to the segment a-b.
double distanceToSegment(const GraphPoint& p, const GraphPoint& a, const GraphPoint& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Outside the knee the marker and the curve describe one transfer line, so
// the marker must lie on the drawn curve for any setting.
TEST(SkarvoGraphs, MarkerOutsideTheKneeLiesOnTheCurve) {
    for (bool expander : {false, true}) {
        for (double threshold : {0.0, 60.0, 127.0, 200.0}) {
            for (double ratio : {0.0, 50.0, 127.0, 254.0}) {
                for (int kneeRow : {0, 3, 5}) {
                    const double T = thresholdDb(threshold);
                    const double halfKnee = kneeWidthDb(kneeRow) / 2;
                    for (double level = -79; level <= 0; level += 1.5) {
                        if (std::abs(level - T) <= halfKnee) continue;
                        const CompressorPicture picture =
                            compressorPicture({threshold, ratio, kneeRow, expander, level});
                        double nearest = std::numeric_limits<double>::infinity();
                        for (std::size_t i = 0; i + 1 < picture.curve.size(); ++i)
                            nearest = std::min(
                                nearest, distanceToSegment(picture.marker, picture.curve[i], picture.curve[i + 1]));
                        EXPECT_LT(nearest, 1e-9) << (expander ? "expander" : "compressor") << " threshold " << threshold
                                                 << " ratio " << ratio << " knee " << kneeRow << " level " << level;
                    }
                }
            }
        }
    }
}

LfoInput attackRelease(double shape, double onTime, double attack = 0, double release = 0) {
    return {shape, onTime, attack, release, false};
}

TEST(SkarvoGraphs, LfoSine) {
    const LfoInput sine{0, 0, 0, 0, true};
    const std::vector<std::pair<double, double>> points{{0, 0.5}, {0.25, 1}, {0.5, 0.5}, {0.75, 0}};
    for (const auto& [t, level] : points) EXPECT_NEAR(lfoLevel(sine, t), level, 1e-9) << "t " << t;
    // The sine ignores the attack/release knobs.
    EXPECT_NEAR(lfoLevel({254, 254, 254, 254, true}, 0.25), 1, 1e-9);
}

// With attack and release at 0 the attack rises to 1 exactly at the on-time
// (not before: at 90 % of it the level is still short of 1) and the release
// falls to 0 exactly at the period's end, whatever the shape and on-time.
TEST(SkarvoGraphs, LfoAttackAndReleaseReachTheirEnds) {
    for (double shape : {0.0, 127.0, 254.0}) {
        for (const auto& [onTime, o] : {std::pair{0.0, 0.001}, std::pair{127.0, 0.5}, std::pair{254.0, 0.999}}) {
            SCOPED_TRACE("shape " + std::to_string(shape) + " on-time " + std::to_string(onTime));
            const LfoInput in = attackRelease(shape, onTime);
            EXPECT_NEAR(lfoLevel(in, 0), 0, 1e-12);
            EXPECT_LT(lfoLevel(in, 0.9 * o), 0.995);
            EXPECT_NEAR(lfoLevel(in, o - 1e-9), 1, 1e-5);
            EXPECT_NEAR(lfoLevel(in, o), 1, 1e-9);
            EXPECT_NEAR(lfoLevel(in, 1 - 1e-9), 0, 1e-5);
        }
    }
}

struct LfoCase {
    const char* what;
    LfoInput in;
    double t;
    double level;
};

TEST(SkarvoGraphs, LfoLevelsAlongTheWave) {
    const std::vector<LfoCase> cases{
        // Shape 254 makes q = 2, so halfway up the attack the level is 2 (1 - 2^-1/2).
        {"attack halfway, full shape", attackRelease(254, 127), 0.25, 2 - std::sqrt(2.0)},
        {"attack knob halfway speeds the rise", attackRelease(254, 127, 127), 0.01, 0.17348349808138153},
        {"release knob halfway", attackRelease(254, 127, 0, 127), 0.51, 0.7820867876288125},
        // Full attack and release knobs: a sharp rise and fall instead of the slow curves.
        {"slow attack short of 1", attackRelease(127, 127), 0.25, 0.6332058729264116},
        {"full attack already at 1", attackRelease(127, 127, 254), 0.25, 1},
        {"slow release still above 0", attackRelease(127, 127), 0.6, 0.7047272834407154},
        {"full release already at 0", attackRelease(127, 127, 0, 254), 0.6, 0},
    };
    for (const LfoCase& c : cases) EXPECT_NEAR(lfoLevel(c.in, c.t), c.level, 1e-9) << c.what;
}

TEST(SkarvoGraphs, LfoCurveDrawsTwoEqualPeriods) {
    for (const LfoInput& in : {LfoInput{0, 0, 0, 0, true}, attackRelease(60, 200, 30, 90)}) {
        SCOPED_TRACE(in.sine ? "sine" : "attack/release");
        const std::vector<GraphPoint> curve = lfoCurve(in);
        ASSERT_EQ(curve.size(), 200u);
        for (int i = 0; i < 100; ++i) {
            const GraphPoint& first = curve[static_cast<std::size_t>(i)];
            const GraphPoint& second = curve[static_cast<std::size_t>(100 + i)];
            EXPECT_NEAR(first.x, i * 0.01, 1e-12) << i;
            EXPECT_NEAR(second.x, 1 + i * 0.01, 1e-12) << i;
            EXPECT_DOUBLE_EQ(first.y, lfoLevel(in, i * 0.01)) << i;
            EXPECT_EQ(second.y, first.y) << i;
        }
    }
    EXPECT_NEAR(lfoCurve({0, 0, 0, 0, true})[25].y, 1, 1e-9);
}

TEST(SkarvoGraphs, TempoWordAndRate) {
    const std::uint32_t word = tempoWordOfHz(2);
    EXPECT_EQ(word, static_cast<std::uint32_t>(encodeFixed28(512.0 * 2 / 48000)));
    EXPECT_EQ(word, 178956u);  // 2^23 * 512 * 2 / 48000, cut toward zero
    for (double hz : {0.5, 2.0, 7.25, 20.0}) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.2f", tempoHz(tempoWordOfHz(hz)));
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f", hz);
        EXPECT_STREQ(shown, expected) << hz << " Hz";
        EXPECT_NEAR(tempoHz(tempoWordOfHz(hz)), hz, 1e-4);
    }
    EXPECT_EQ(tempoHz(0), 0);
}

TEST(SkarvoGraphs, BandSplitColumns) {
    const std::vector<BandSplitPreset> presets = bandSplitPresets();
    struct Row {
        int row;
        bool multiband;
        std::size_t frequencies;
        int columns;
    };
    // Split points need one band more than they list; a multiband record lists its bands.
    const std::vector<Row> rows{{13, false, 0, 1}, {14, false, 1, 2}, {24, true, 8, 8}, {0, true, 10, 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        const BandSplitPreset& preset = presets.at(static_cast<std::size_t>(r.row));
        ASSERT_EQ(preset.multiband, r.multiband);
        ASSERT_EQ(preset.frequencies.size(), r.frequencies);
        EXPECT_EQ(bandSplitColumns(presets, r.row), std::optional<int>(r.columns));
    }
    for (int row : {-1, 37}) EXPECT_EQ(bandSplitColumns(presets, row), std::nullopt) << "row " << row;
    EXPECT_EQ(bandSplitColumns({}, 0), std::nullopt);
}

}  // namespace
