// The response engine: band designs, both topologies, linked and split
// channels, the output gain, and single-row updates against full ones.
#include "editors/zorb/ZorbResponseCurve.h"

#include "editors/zorb/ZorbParamBlock.h"
#include "editors/zorb/ZorbTables.h"
#include "formats/BiquadDesigners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvel::zorb {
namespace {

using Curve = std::array<double, ZorbResponseCurve::kPointCount>;
constexpr int kN = ZorbResponseCurve::kPointCount;

// A block as the equaliser's reset leaves it: levels 0, the start
// frequencies, Q 1.0 on every band, both input high-passes at 10 Hz,
// peaking bands, parallel, channels linked.
struct ResetBlock {
    // Writes only what differs from zero; the rest of the reset state comes from the zero-filled
    // bytes. Q index 5 is the table's entry for Q 1.0.
    ResetBlock() {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            for (int band = 0; band < kBandCount; ++band) {
                params.setFrequency(channel, band, kBandStartFrequencies[band]);
                params.setQIndex(channel, band, 5);
            }
        }
    }
    // Both channels' band values, as the handlers write them while linked.
    void setBand(int band, int level, int hertz, int qIndex) {
        // Writes the same values to both channels whether or not the split flag is set. Level
        // counts fifths of a decibel, so 90 is 18 dB and -45 is -9 dB.
        for (int channel = 0; channel < kChannelCount; ++channel) {
            params.setLevel(channel, band, level);
            params.setFrequency(channel, band, hertz);
            params.setQIndex(channel, band, qIndex);
        }
    }
    // The view in params writes into bytes, so a copy must build its own view over its own bytes.
    // A memberwise copy would leave it editing the source block. Assignment is deleted for the
    // same reason.
    ResetBlock(const ResetBlock& other) : bytes(other.bytes), params(bytes) {}
    ResetBlock& operator=(const ResetBlock&) = delete;

    // Has to stay declared before params: members are initialised in declaration order, and params
    // is built over this vector.
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kBlockSize, 0);
    ZorbParamBlock params{bytes};
};

// The engine holds some 300 kB of tables: tests keep it off the stack.
using Engine = std::unique_ptr<ZorbResponseCurve>;

// Starts from a new engine each time, so the result depends on the block alone and can serve as
// the reference for engines updated row by row.
Engine fullUpdate(const ResetBlock& block, bool showOutputGain = false) {
    auto curve = std::make_unique<ZorbResponseCurve>();
    curve->update(block.params, ZorbResponseCurve::kAllRows, showOutputGain);
    return curve;
}

// Distance is the absolute log of the frequency ratio, which suits the logarithmic grid: an octave
// up counts as much as an octave down. On a tie the lower point wins. The frequency must be above
// 0.
int nearestPoint(const ZorbResponseCurve& curve, double hertz) {
    const auto& f = curve.gridFrequencies();
    int best = 0;
    for (int k = 1; k < kN; ++k) {
        if (std::fabs(std::log(f[k] / hertz)) < std::fabs(std::log(f[best] / hertz))) {
            best = k;
        }
    }
    return best;
}

// The level of one filter alone at every grid point.
Curve levelOf(const ZorbResponseCurve& curve, const BiquadCoefficients& c) {
    Curve out{};
    for (int k = 0; k < kN; ++k) {
        // With z standing for e^(-jw), the transfer function is evaluated directly from the
        // coefficients, with a0 taken as 1. Only the grid comes from the engine, so its stored
        // responses are not used to check themselves.
        const std::complex<double> z = std::polar(1.0, -curve.gridOmegas()[k]);
        const std::complex<double> h = (c.b0 + c.b1 * z + c.b2 * z * z) / (1.0 + c.a1 * z + c.a2 * z * z);
        // There is no floor here, unlike in the engine: a response of exactly 0 would give minus
        // infinity, so this is for filters that pass something at each grid point.
        out[k] = 20 * std::log10(std::abs(h));
    }
    return out;
}

// A tolerance of 0.0 asks for equal values. The assertion stops this helper at the first bad
// point, but the calling test goes on.
void expectCurvesNear(const Curve& actual, const Curve& expected, double tolerance, const std::string& what) {
    for (int k = 0; k < kN; ++k) {
        ASSERT_NEAR(actual[k], expected[k], tolerance) << what << " at point " << k;
    }
}

// Compares exactly, without a tolerance, and covers the intermediate tables as well as the curves.
// A stale coefficient or response is caught even where the curve drawn from it happens to agree.
void expectSameEngine(const ZorbResponseCurve& actual, const ZorbResponseCurve& expected, const std::string& what) {
    for (int row = 0; row < ZorbResponseCurve::kRowCount; ++row) {
        const BiquadCoefficients& a = actual.coefficients(row);
        const BiquadCoefficients& e = expected.coefficients(row);
        EXPECT_EQ(std::vector<double>({a.a1, a.a2, a.b0, a.b1, a.b2}),
                  std::vector<double>({e.a1, e.a2, e.b0, e.b1, e.b2}))
            << what << ", row " << row;
        // Comparing inside EXPECT_TRUE makes a failure name the row instead of printing whole
        // tables of complex numbers.
        EXPECT_TRUE(actual.response(row) == expected.response(row)) << what << ", row " << row;
        EXPECT_TRUE(actual.responseMinusOne(row) == expected.responseMinusOne(row)) << what << ", row " << row;
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_EQ(actual.seriesCurve(channel), expected.seriesCurve(channel)) << what << ", channel " << channel;
        EXPECT_EQ(actual.parallelCurve(channel), expected.parallelCurve(channel)) << what << ", channel " << channel;
        EXPECT_EQ(actual.shownCurve(channel), expected.shownCurve(channel)) << what << ", channel " << channel;
    }
}

TEST(ZorbResponseCurveTest, StartsAsPassThroughOnTheLogGrid) {
    const Engine engine = std::make_unique<ZorbResponseCurve>();
    const ZorbResponseCurve& curve = *engine;
    const auto& f = curve.gridFrequencies();
    EXPECT_DOUBLE_EQ(f.front(), 20.0);
    EXPECT_NEAR(f.back(), 20000.0, 1e-9);
    // The exponent runs from 0 to 1 in 199 steps, so neighbouring points are a factor of
    // 1000^(1/199), about 3.5 percent, apart.
    EXPECT_NEAR(f[100], 20.0 * std::pow(1000.0, 100.0 / 199.0), 1e-9);
    // The shortened value of two pi matters: EXPECT_DOUBLE_EQ allows only 4 units in the last
    // place, and the full-precision constant differs by more than that.
    EXPECT_DOUBLE_EQ(curve.gridOmegas()[0], 20.0 * 6.28318530718 / 48000.0);
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));

    for (int row = 0; row < ZorbResponseCurve::kRowCount; ++row) {
        const BiquadCoefficients& c = curve.coefficients(row);
        // The order is a1, a2, b0, b1, b2, so the single 1 is b0: the output equals the input. The
        // response is then 1 and its deviation from 1 is 0, as checked below.
        EXPECT_EQ(std::vector<double>({c.a1, c.a2, c.b0, c.b1, c.b2}), std::vector<double>({0, 0, 1, 0, 0}))
            << "row " << row;
        for (int k = 0; k < kN; ++k) {
            ASSERT_EQ(curve.response(row)[k], ZorbResponseCurve::Response(1.0L, 0.0L)) << "row " << row;
            ASSERT_EQ(curve.responseMinusOne(row)[k], ZorbResponseCurve::Response(0.0L, 0.0L)) << "row " << row;
        }
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int k = 0; k < kN; ++k) {
            // This is the value held before any update; once a flat block has been applied, the
            // curves lie near 0 dB instead.
            ASSERT_EQ(curve.seriesCurve(channel)[k], 1.0);
            ASSERT_EQ(curve.parallelCurve(channel)[k], 1.0);
        }
    }
}

TEST(ZorbResponseCurveTest, FlatBlockStaysWithinAFractionOfADecibelLowestAt20Hz) {
    for (const bool series : {false, true}) {
        ResetBlock block;
        block.params.setFilterFlag(kConfigLeftBit, series);
        block.params.setFilterFlag(kConfigRightBit, series);
        const Engine curveEngine = fullUpdate(block);
        const ZorbResponseCurve& curve = *curveEngine;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const Curve& shown = curve.shownCurve(channel);
            for (int k = 0; k < kN; ++k) {
                ASSERT_TRUE(std::isfinite(shown[k]));
                // The limit leaves room for the input high-pass: a second-order filter at 10 Hz
                // with Q 0.707 is about 0.26 dB down at 20 Hz, from 10 * log10(1 / (1 + 0.5^4)).
                ASSERT_LE(std::fabs(shown[k]), 0.3) << "series " << series << ", point " << k;
            }
            EXPECT_EQ(std::min_element(shown.begin(), shown.end()) - shown.begin(), 0);
            EXPECT_LT(shown[0], -0.05);  // the 10 Hz high-pass shows at the bottom end
        }
    }
}

TEST(ZorbResponseCurveTest, FullBoostPeaksAtItsHandleInBothTopologies) {
    for (const bool series : {false, true}) {
        ResetBlock block;
        // Level 90 is 18 dB. Only this band is raised, so both topologies should peak at the same
        // height.
        block.setBand(5, 90, 1000, 5);
        block.params.setFilterFlag(kConfigLeftBit, series);
        block.params.setFilterFlag(kConfigRightBit, series);
        const Engine curveEngine = fullUpdate(block);
        const ZorbResponseCurve& curve = *curveEngine;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const Curve& shown = curve.shownCurve(channel);
            const auto peak = std::max_element(shown.begin(), shown.end()) - shown.begin();
            EXPECT_NEAR(shown[peak], 18.0, 0.15) << "series " << series;
            // The grid has no point at exactly 1000 Hz, so the peak may fall on the nearest point
            // or one beside it.
            EXPECT_LE(std::abs(peak - nearestPoint(curve, 1000.0)), 1) << "series " << series;
            EXPECT_LT(shown[0], 0.5);
            EXPECT_LT(shown[kN - 1], 0.5);
        }
    }
}

TEST(ZorbResponseCurveTest, ScaleQWithGainUsesItsTwoExponents) {
    // 18 dB is a factor of 7.943, and its cube root is 1.995. A cut of the same size takes the
    // reciprocal, so Q rises by the same amount in both directions.
    EXPECT_NEAR(ZorbResponseCurve::scaledQ(1.0, 90, true), 1.995, 0.001);
    EXPECT_NEAR(ZorbResponseCurve::scaledQ(1.0, -90, true), 1.995, 0.001);
    // Boost uses the exponent 0.333333 and cut, on the next line, 0.33333. The results differ by a
    // few millionths, which EXPECT_DOUBLE_EQ detects, so the two constants cannot be merged.
    EXPECT_DOUBLE_EQ(ZorbResponseCurve::scaledQ(1.0, 90, true), std::pow(std::pow(10.0, 18.0 / 20), 0.333333));
    EXPECT_DOUBLE_EQ(ZorbResponseCurve::scaledQ(1.0, -90, true), 1.0 / std::pow(std::pow(10.0, -18.0 / 20), 0.33333));
    EXPECT_DOUBLE_EQ(ZorbResponseCurve::scaledQ(1.0, 0, true), 1.0);
    EXPECT_DOUBLE_EQ(ZorbResponseCurve::scaledQ(2.5, 90, false), 2.5);

    // The band is designed with the scaled Q on the channel that asks for it,
    // with the table Q on the other.
    struct Case {
        int level;
        double q;
    };
    for (const Case& c : {Case{90, 1.995}, Case{-90, 1.995}, Case{0, 1.0}}) {
        ResetBlock block;
        // Split keeps the two channels' designs apart, so the flag set on the left alone can be
        // compared with the right, which keeps the table Q.
        block.params.setChannelFlag(kSplitBit, true);
        block.setBand(5, c.level, 1000, 5);
        block.params.setChannelFlag(kConstantQLeftBit, true);
        const Engine curveEngine = fullUpdate(block);
        const ZorbResponseCurve& curve = *curveEngine;
        const BiquadCoefficients scaled =
            biquadPeaking(false, c.level / 5.0, 1000, ZorbResponseCurve::scaledQ(1.0, c.level, true), 0.0, 48000.0);
        const BiquadCoefficients plain = biquadPeaking(false, c.level / 5.0, 1000, 1.0, 0.0, 48000.0);
        EXPECT_NEAR(ZorbResponseCurve::scaledQ(1.0, c.level, true), c.q, 0.001);
        // Band rows are numbered channel * 10 + band: row 5 is band index 5 of channel 0 and row
        // 15 the same band of channel 1. At level 0 the scaled and plain designs coincide.
        EXPECT_DOUBLE_EQ(curve.coefficients(5).a2, scaled.a2) << "level " << c.level;
        EXPECT_DOUBLE_EQ(curve.coefficients(5).b0, scaled.b0) << "level " << c.level;
        EXPECT_DOUBLE_EQ(curve.coefficients(15).a2, plain.a2) << "level " << c.level;
        EXPECT_DOUBLE_EQ(curve.coefficients(15).b0, plain.b0) << "level " << c.level;
    }
}

TEST(ZorbResponseCurveTest, SeriesEqualsParallelForOneBandAndExceedsItForOverlappingBoosts) {
    ResetBlock one;
    // With one band active the parallel sum is 1 + (H - 1) = H, the same as the series product.
    // The flat bands add a deviation of 0, or multiply by 1.
    one.setBand(3, 60, 250, 10);
    const Engine single = fullUpdate(one);
    expectCurvesNear(single->parallelCurve(0), single->seriesCurve(0), 1e-9, "one band");

    ResetBlock two;
    two.setBand(4, 60, 500, 5);
    two.setBand(5, 60, 1000, 5);
    const Engine engine = fullUpdate(two);
    const ZorbResponseCurve& curve = *engine;
    // Where both boosts overlap, adding their deviations gives less than
    // multiplying their responses.
    for (int k = nearestPoint(curve, 500); k <= nearestPoint(curve, 1000); ++k) {
        ASSERT_LT(curve.parallelCurve(0)[k], curve.seriesCurve(0)[k]) << "point " << k;
    }
    // 707 Hz is the geometric mean of 500 and 1000, midway between the boosts on the log grid. As
    // an illustration, two real responses of 2 give 1 + 1 + 1 = 3 (9.5 dB) in parallel but 2 * 2 =
    // 4 (12 dB) in series.
    const int between = nearestPoint(curve, 707.0);
    EXPECT_GT(curve.seriesCurve(0)[between] - curve.parallelCurve(0)[between], 1.0);
}

TEST(ZorbResponseCurveTest, Band10LowPassOrHighShelfMultipliesOntoTheParallelSum) {
    struct Case {
        // The function in alone designs the expected band 10 filter directly, apart from the
        // engine. The bit fields say which flag makes the engine choose that filter.
        const char* name;
        int channelBit;  // -1: none
        int filterBit;   // -1: none
        std::function<BiquadCoefficients()> alone;
    };
    const std::vector<Case> cases{
        {"low pass", kLowPassLeftBit, -1, [] { return biquadLowPass(8000, zorbQ(2), 0.0, 48000.0); }},
        {"high shelf", -1, kHighShelfLeftBit,
         [] { return biquadHighShelf(false, 30 / 5.0, 8000, zorbQ(2), 0.0, 48000.0); }},
    };
    for (const Case& c : cases) {
        // Band 9 boosts where band 10 acts, so adding band 10's deviation
        // would differ from multiplying by it.
        ResetBlock reference;
        // Splitting the channels lets channel 0 take the filter while channel 1 stays as a control
        // that must not move.
        reference.params.setChannelFlag(kSplitBit, true);
        reference.setBand(8, 60, 6000, 5);
        // At level 0 band 10 is flat, so the reference curve holds everything except the filter
        // under test. Frequency and Q index match the ones used by the alone designs.
        reference.setBand(9, 0, 8000, 2);
        ResetBlock shaped = reference;
        // Level 30 is 6 dB of gain for the high shelf. The low-pass design takes no level, so the
        // same setting must have no effect on it.
        shaped.params.setLevel(0, 9, 30);
        if (c.channelBit >= 0) {
            shaped.params.setChannelFlag(c.channelBit, true);
        }
        if (c.filterBit >= 0) {
            shaped.params.setFilterFlag(c.filterBit, true);
        }
        const Engine flatEngine = fullUpdate(reference);
        const ZorbResponseCurve& flat = *flatEngine;
        const Engine curveEngine = fullUpdate(shaped);
        const ZorbResponseCurve& curve = *curveEngine;
        const Curve alone = levelOf(curve, c.alone());
        Curve expected{};
        for (int k = 0; k < kN; ++k) {
            // Adding decibels is multiplying magnitudes, which is the behaviour expected of band
            // 10 here.
            expected[k] = flat.parallelCurve(0)[k] + alone[k];
        }
        expectCurvesNear(curve.parallelCurve(0), expected, 1e-6, c.name);
        expectCurvesNear(curve.parallelCurve(1), flat.parallelCurve(1), 0.0, c.name);
    }

    // The low-pass alone pulls the top of the curve down with it.
    ResetBlock block;
    block.params.setChannelFlag(kLowPassLeftBit, true);
    block.params.setFrequency(0, 9, 2000);
    block.params.setFrequency(1, 9, 2000);
    const Engine curveEngine = fullUpdate(block);
    const ZorbResponseCurve& curve = *curveEngine;
    // A second-order low-pass falls about 40 dB per decade, and 20 kHz is a decade above 2 kHz, so
    // -30 dB leaves a margin. At 200 Hz, a decade below, the curve should still be near 0.
    EXPECT_LT(curve.parallelCurve(0)[kN - 1], -30.0 + 1e-9);
    EXPECT_NEAR(curve.parallelCurve(0)[nearestPoint(curve, 200)], 0.0, 0.1);
}

TEST(ZorbResponseCurveTest, SplitChannelsShowTheirOwnHighPassInBothTopologies) {
    for (const bool series : {false, true}) {
        ResetBlock block;
        block.params.setChannelFlag(kSplitBit, true);
        block.params.setFilterFlag(kConfigLeftBit, series);
        block.params.setFilterFlag(kConfigRightBit, series);
        block.params.setInputHighPass(0, 0);
        block.params.setInputHighPass(1, 42);
        const Engine curveEngine = fullUpdate(block);
        const ZorbResponseCurve& curve = *curveEngine;
        const Curve highPass250 = levelOf(curve, biquadHighPass(zorbHighPass(42), 0.707, 0.0, 48000.0));
        // All bands are flat in this block, so channel 2's whole curve should be its high-pass,
        // whichever topology combines the rows.
        expectCurvesNear(curve.shownCurve(1), highPass250, 1e-6, series ? "series" : "parallel");
        EXPECT_GT(curve.shownCurve(0)[0], -0.3);
        EXPECT_LT(curve.shownCurve(1)[0], -20.0);
    }
}

TEST(ZorbResponseCurveTest, OutputGainLowersOnlyItsChannelAndOnlyWhenShown) {
    ResetBlock block;
    block.setBand(2, 40, 125, 5);
    const Engine plainEngine = fullUpdate(block, true);
    const ZorbResponseCurve& plain = *plainEngine;
    // Gain uses the same fifths of a decibel as the levels: -30 is -6 dB. The channels are linked
    // here, yet the gain still belongs to one channel.
    block.params.setGain(1, -30);
    const Engine hiddenEngine = fullUpdate(block, false);
    const ZorbResponseCurve& hidden = *hiddenEngine;
    const Engine shownEngine = fullUpdate(block, true);
    const ZorbResponseCurve& shown = *shownEngine;

    // Tolerance 0.0: with the gain hidden, changing it must not alter a single value of the curve.
    expectCurvesNear(hidden.shownCurve(1), plain.shownCurve(1), 0.0, "hidden");
    expectCurvesNear(shown.shownCurve(0), plain.shownCurve(0), 0.0, "channel 1");
    for (int k = 0; k < kN; ++k) {
        // The gain is part of both the series and the parallel curve, not just of the one
        // currently shown.
        ASSERT_NEAR(shown.seriesCurve(1)[k], plain.seriesCurve(1)[k] - 6.0, 1e-9);
        ASSERT_NEAR(shown.parallelCurve(1)[k], plain.parallelCurve(1)[k] - 6.0, 1e-9);
    }
}

TEST(ZorbResponseCurveTest, EditingALinkedBandKeepsBothRowsAndCurvesIdentical) {
    ResetBlock block;
    const Engine curveEngine = fullUpdate(block);
    ZorbResponseCurve& curve = *curveEngine;
    block.setBand(3, -45, 300, 20);
    // Row 13 is channel 2's copy of the band and row 3 its partner in channel 1. After updating
    // both, the rows have to match exactly, not just closely.
    curve.update(block.params, 13, false);
    curve.update(block.params, 3, false);

    EXPECT_EQ(curve.coefficients(3).b0, curve.coefficients(13).b0);
    EXPECT_EQ(curve.coefficients(3).a1, curve.coefficients(13).a1);
    EXPECT_TRUE(curve.response(3) == curve.response(13));
    EXPECT_TRUE(curve.responseMinusOne(3) == curve.responseMinusOne(13));
    EXPECT_EQ(curve.shownCurve(0), curve.shownCurve(1));
    // The cut is -45 / 5 = -9 dB; the nearest grid point may sit slightly off 300 Hz, hence the
    // looser limit.
    EXPECT_LT(curve.shownCurve(0)[nearestPoint(curve, 300)], -8.0);
}

TEST(ZorbResponseCurveTest, SingleRowUpdatesEndWhereAFullUpdateOfTheSameBlockDoes) {
    // The edit is applied first and then only this row is updated. An edit that touches a row
    // neither updated nor linked to the updated one would make the final comparison fail.
    struct Step {
        std::function<void(ResetBlock&)> edit;
        int row;
    };
    struct Case {
        const char* name;
        std::function<void(ResetBlock&)> start;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"linked, channel 1 then its partner",
         [](ResetBlock&) {},
         {{[](ResetBlock& b) { b.setBand(0, 35, 40, 3); }, 10},
          {[](ResetBlock& b) { b.setBand(0, 35, 40, 3); }, 0},
          {[](ResetBlock& b) { b.setBand(7, -60, 3500, 40); }, 17},
          {[](ResetBlock& b) { b.setBand(7, -60, 3500, 40); }, 7}}},
        // A channel 2 edit while linked must carry its responses to channel 1
        // along with its coefficients.
        {"linked, channel 2 row alone", [](ResetBlock&) {}, {{[](ResetBlock& b) { b.setBand(4, 50, 700, 8); }, 14}}},
        {"linked, high-pass",
         [](ResetBlock&) {},
         {{[](ResetBlock& b) {
               // Both bytes change but only row 20 is updated, so while linked the engine has to
               // bring row 21 along itself.
               b.params.setInputHighPass(0, 30);
               b.params.setInputHighPass(1, 30);
           },
           20}}},
        {"split, each channel its own",
         [](ResetBlock& b) {
             // Channel 2 gets series topology and scaled Q while channel 1 keeps parallel and the
             // table Q, so a row handled with the other channel's settings shows up.
             b.params.setChannelFlag(kSplitBit, true);
             b.params.setFilterFlag(kConfigRightBit, true);
             b.params.setChannelFlag(kConstantQRightBit, true);
         },
         {{[](ResetBlock& b) { b.params.setLevel(0, 2, 45); }, 2},
          {[](ResetBlock& b) { b.params.setLevel(1, 2, -70); }, 12},
          {[](ResetBlock& b) { b.params.setQIndex(1, 9, 60); }, 19},
          {[](ResetBlock& b) { b.params.setInputHighPass(1, 12); }, 21},
          {[](ResetBlock& b) { b.params.setInputHighPass(0, 40); }, 20}}},
        {"split, shelves and low-pass",
         [](ResetBlock& b) {
             // Gives band 10 a different filter in each channel, low-pass on the left and high
             // shelf on the right, so the steps on rows 9 and 19 cover the band that multiplies
             // onto the parallel sum.
             b.params.setChannelFlag(kSplitBit, true);
             b.params.setFilterFlag(kLowShelfLeftBit, true);
             b.params.setFilterFlag(kHighShelfRightBit, true);
             b.params.setChannelFlag(kLowPassLeftBit, true);
         },
         {{[](ResetBlock& b) { b.params.setLevel(0, 0, 60); }, 0},
          {[](ResetBlock& b) { b.params.setFrequency(0, 9, 5000); }, 9},
          {[](ResetBlock& b) { b.params.setLevel(1, 9, -40); }, 19}}},
    };
    for (const Case& c : cases) {
        ResetBlock block;
        c.start(block);
        const Engine steppedEngine = fullUpdate(block, true);
        ZorbResponseCurve& stepped = *steppedEngine;
        for (const Step& step : c.steps) {
            step.edit(block);
            stepped.update(block.params, step.row, true);
        }
        // The comparison comes after the last step, so it catches what the whole sequence leaves
        // behind. The temporary engine lives until the end of this statement.
        expectSameEngine(stepped, *fullUpdate(block, true), c.name);
    }
}

TEST(ZorbResponseCurveTest, OutOfTableIndexesClampToTheLastEntry) {
    ResetBlock beyond;
    // Index 200 lies past the Q table and must act like kQCount - 1. The high-pass indexes 99 and
    // 255 must likewise act like kHighPassCount - 1; 255 is the largest value the byte can hold.
    beyond.setBand(6, 50, 2000, 200);
    beyond.params.setInputHighPass(0, 99);
    beyond.params.setInputHighPass(1, 255);
    ResetBlock last;
    last.setBand(6, 50, 2000, kQCount - 1);
    last.params.setInputHighPass(0, kHighPassCount - 1);
    last.params.setInputHighPass(1, kHighPassCount - 1);

    const Engine steppedEngine = fullUpdate(ResetBlock{});
    ZorbResponseCurve& stepped = *steppedEngine;
    // These are the only rows in which the two blocks differ from the reset state: band index 6 of
    // each channel and the two high-passes. Updating them one by one has to clamp just as a full
    // update does.
    for (const int row : {6, 16, 20, 21}) {
        stepped.update(beyond.params, row, false);
    }
    expectSameEngine(*fullUpdate(beyond), *fullUpdate(last), "full");
    expectSameEngine(stepped, *fullUpdate(last), "single rows");
    EXPECT_EQ(beyond.params.qIndex(0, 6), 200);  // the stored byte stays as read
}

TEST(ZorbResponseCurveTest, SilentOrUndefinedResponsesSitOnTheFloor) {
    // A low-pass at 0 Hz passes nothing at all.
    ResetBlock block;
    block.params.setChannelFlag(kSplitBit, true);
    block.params.setChannelFlag(kLowPassRightBit, true);
    block.params.setFrequency(1, 9, 0);
    // A further -6 dB is applied on purpose: the result must stay at exactly kFloorDb rather than
    // drop 6 dB below it.
    block.params.setGain(1, -30);
    for (const bool series : {false, true}) {
        block.params.setFilterFlag(kConfigRightBit, series);
        const Engine curveEngine = fullUpdate(block, true);
        const ZorbResponseCurve& curve = *curveEngine;
        for (int k = 0; k < kN; ++k) {
            // The logarithm of a zero magnitude is minus infinity, so the floor has to replace it
            // in the series curve as well as the parallel one.
            ASSERT_EQ(curve.shownCurve(1)[k], ZorbResponseCurve::kFloorDb) << "point " << k;
            ASSERT_TRUE(std::isfinite(curve.shownCurve(0)[k]));
        }
    }
}

TEST(ZorbResponseCurveTest, RowsOutsideTheTableChangeNothing) {
    ResetBlock block;
    const Engine before = fullUpdate(block);
    // A copy, so that before stays untouched as the reference for the comparison.
    const Engine engine = std::make_unique<ZorbResponseCurve>(*before);
    ZorbResponseCurve& curve = *engine;
    // Without this edit the test would prove little: an update that wrongly ran would produce the
    // same engine again.
    block.setBand(1, 80, 62, 5);
    for (const int row : {-2, 22, 1000}) {
        curve.update(block.params, row, true);
    }
    expectSameEngine(curve, *before, "out of range");

    // Band rows pair up ten apart, and the two high-pass rows 20 and 21 pair with each other. The
    // mapping is its own inverse.
    const std::vector<std::pair<int, int>> partners{{0, 10}, {9, 19}, {10, 0}, {19, 9}, {20, 21}, {21, 20}};
    for (const auto& [row, partner] : partners) {
        EXPECT_EQ(ZorbResponseCurve::partnerRow(row), partner) << "row " << row;
    }
}

}  // namespace
}  // namespace orvel::zorb
