// The "Old Gear" data and designs on their own: the band gain table against
// its formula and anchors, every stage of the seven device curves against an
// independent design, the output gain's two slopes, the cut frequencies,
// and what choosing a type with no curve loads.

#include "QuintarStreamMatch.h"
#include "QuintarTestFormulas.h"
#include "QuintarTestRig.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarOldGearCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace orvel::test {
namespace {

using quintar::CustomEqStageTable;
using quintar::designStage;
using quintar::deviceCurves;
using quintar::enc;
using quintar::EqBandGainTable;
using quintar::eqBandWord;
using quintar::eqTypeSequence;
using quintar::FourWordStage;
using quintar::highCutHertz;
using quintar::lowCutHertz;
using quintar::oldGearOutputGain;
using quintar::PassThroughStageTable;
using quintar::Sequence;
using quintar::SequenceStep;
using quintar::Words4Step;
namespace f = formulas;

TEST(QuintarOldGearData, BandGainTableFollowsItsFormulaFromCutToBoost) {
    // The anchors are the two ends and the centre. At -12 dB the gain is 0.251189, so the entry is
    // (0.251189 - 1) * 8388608, about -6281484; the stored number is the gain less one, which
    // makes 0 dB exactly 0.
    EXPECT_EQ(EqBandGainTable[0], -6281484);
    EXPECT_EQ(EqBandGainTable[127], 0);
    EXPECT_EQ(EqBandGainTable[254], 25007041);
    for (int i = 0; i < 255; ++i) {
        const double gainDb = (i - 127) * 12.0 / 127.0;
        // Truncation goes toward zero, so cuts and boosts both lose their fraction in the
        // direction of 0. Rounding or flooring would miss some entries by one.
        const auto expected = static_cast<std::int32_t>(std::trunc((std::pow(10.0, gainDb / 20.0) - 1.0) * 8388608.0));
        EXPECT_EQ(EqBandGainTable[static_cast<std::size_t>(i)], expected) << "entry " << i;
        if (i > 0) {
            // Strictly rising entries mean that every slider step changes the gain, and that no
            // two neighbours are equal or swapped.
            EXPECT_GT(EqBandGainTable[static_cast<std::size_t>(i)], EqBandGainTable[static_cast<std::size_t>(i - 1)]);
        }
    }
    // A cut goes out as the signed 32-bit word, not the 28-bit form.
    EXPECT_EQ(eqBandWord(0), 0xFFA026F4u);
    // The positive end is 25007041 in hexadecimal; the word for the cut above is the two's
    // complement of 6281484 over all 32 bits.
    EXPECT_EQ(eqBandWord(254), 0x017D93C1u);
}

TEST(QuintarOldGearData, CustomBankIsBandPassAndPassThroughIsUnity) {
    for (const FourWordStage& row : CustomEqStageTable) {
        // Equal and opposite b0 and b2 mark the band-pass shape. The comparison is exact, so a row
        // whose two numbers differ even in the last digit fails.
        EXPECT_EQ(row.b2, -row.b0);
        EXPECT_LT(row.a1, 0);
    }
    EXPECT_DOUBLE_EQ(CustomEqStageTable[0].a1, -1.99107936);
    EXPECT_DOUBLE_EQ(CustomEqStageTable[7].b0, 0.3374968);
    // With b0 at 1 and the other words at 0 a stage hands its input on unchanged, which is what an
    // unused stage of the bank has to do.
    for (const FourWordStage& row : PassThroughStageTable) {
        EXPECT_EQ(row.a1, 0);
        EXPECT_EQ(row.a2, 0);
        EXPECT_EQ(row.b0, 1);
        EXPECT_EQ(row.b2, 0);
    }
}

TEST(QuintarOldGearData, OutputGainHasTwoSlopesMeetingAtUnity) {
    EXPECT_DOUBLE_EQ(oldGearOutputGain(0), 0.125);
    EXPECT_DOUBLE_EQ(oldGearOutputGain(127), 1.0);
    // Position 128 is the first on the steeper slope, which adds 7 / 127 for each position. From
    // 1.0 at 127 it reaches 1 + 127 * 7 / 127 = 8.0 at 254, while the lower half climbs only from
    // 0.125 to 1.0.
    EXPECT_DOUBLE_EQ(oldGearOutputGain(128), 1.0 / 127.0 * 7.0 + 1.0);
    EXPECT_DOUBLE_EQ(oldGearOutputGain(254), 8.0);
    EXPECT_EQ(enc(oldGearOutputGain(0)), 0x100000u);
    EXPECT_EQ(enc(oldGearOutputGain(127)), 0x800000u);
    // A gain of 8 is 8 * 8388608 = 67108864, or 0x4000000 in the encoded word.
    EXPECT_EQ(enc(oldGearOutputGain(254)), 0x4000000u);
}

TEST(QuintarOldGearData, CutFrequenciesSpanTheirDecades) {
    const struct {
        // Position 127 is halfway through the exponent, so it gives the geometric mean of the
        // ends: sqrt(10 * 1000) = 100 for the low cut and sqrt(500 * 20000) = 3162.28 for the high
        // cut.
        double position;
        double low;
        double high;
    } cases[] = {{0, 10, 500}, {127, 100, 3162.2776601683795}, {254, 1000, 20000}};
    for (const auto& c : cases) {
        // The tolerance scales with the expected frequency, so 10 Hz and 20000 Hz are held to the
        // same relative accuracy.
        EXPECT_NEAR(lowCutHertz(c.position), c.low, 1e-9 * c.low) << c.position;
        EXPECT_NEAR(highCutHertz(c.position), c.high, 1e-9 * c.high) << c.position;
    }
}

// The two designs are computed separately and may differ in their last bits, hence a small
// absolute tolerance on each coefficient instead of equality.
void expectSameStage(const BiquadCoefficients& found, const BiquadCoefficients& expected, const std::string& what) {
    EXPECT_NEAR(found.a1, expected.a1, 1e-12) << what;
    EXPECT_NEAR(found.a2, expected.a2, 1e-12) << what;
    EXPECT_NEAR(found.b0, expected.b0, 1e-12) << what;
    EXPECT_NEAR(found.b1, expected.b1, 1e-12) << what;
    EXPECT_NEAR(found.b2, expected.b2, 1e-12) << what;
}

TEST(QuintarOldGearData, EveryDeviceCurveStageIsItsDesign) {
    using Stage = BiquadCoefficients;
    // The outer order must match deviceCurves() and the inner order its cascade, since both are
    // compared by index. Cascades run from two stages to eight, and eight fill the bank from index
    // 28 up to the shelf at 60.
    const std::vector<std::vector<Stage>> cascades = {
        {f::peaking(-10.4, 566, 0.5), f::peaking(6.2, 1509, 1), f::peaking(-4, 8160, 0.5),
         f::peaking(-16.2, 19582, 0.5)},
        {f::peaking(9.6, 1660, 1), f::peaking(-5, 4243, 1), f::peaking(-17.6, 7343, 0.5),
         f::peaking(-17.6, 19582, 0.5)},
        {f::peaking(2.4, 1787, 1), f::peaking(-17, 5130, 1), f::peaking(-6.2, 11557, 0.5),
         f::peaking(-8.8, 19582, 0.5)},
        {f::peaking(4, 1820, 0.5), f::peaking(-17.6, 13255, 0.5)},
        {f::peaking(3.6, 1600, 0.5), f::peaking(0.8, 5295, 0.5), f::peaking(-11.2, 8334, 0.9),
         f::peaking(-17.6, 19582, 0.5)},
        {f::peaking(-13, 1500, 0.5), f::peaking(13.4, 1088, 10), f::peaking(15.2, 1344, 10), f::peaking(16.6, 1642, 10),
         f::peaking(17, 2138, 10), f::peaking(4.8, 2500, 5.3), f::peaking(-17.6, 19582, 0.5)},
        {f::peaking(-17.6, 294, 1), f::peaking(18, 2000, 1), f::peaking(-18, 2300, 5), f::peaking(-9.4, 2972, 10),
         f::peaking(-7.6, 3520, 10), f::peaking(-8, 4300, 10), f::peaking(3, 3225, 0.5), f::peaking(-17.6, 19582, 0.5)},
    };
    // The first of each pair belongs at index 60, the second at 65. The fourth and seventh curves
    // have a low-pass in the second place where the others have a high shelf.
    const std::vector<std::pair<Stage, Stage>> shelves = {
        {f::lowShelf(-15.8, 181, 2.8), f::highShelf(-17.6, 7421, 0.5)},
        {f::lowShelf(-17.6, 434, 1), f::highShelf(-17.6, 9068, 1)},
        {f::lowShelf(-17.6, 412, 1), f::highShelf(-17.6, 4568, 1)},
        {f::lowShelf(-17.6, 493, 1), f::lowPass(2419, 1)},
        {f::lowShelf(-17.6, 412, 1.5), f::highShelf(-17.6, 3700, 1)},
        {f::lowShelf(-17.6, 430, 1.3), f::highShelf(-13.8, 4867, 1)},
        {f::lowShelf(-17.6, 863, 1), f::lowPass(2342, 0.5)},
    };
    const auto& curves = deviceCurves();
    ASSERT_EQ(curves.size(), cascades.size());
    for (std::size_t t = 0; t < curves.size(); ++t) {
        const std::string name = curves[t].name;
        // This has to be an ASSERT: after a shorter cascade the loop below would index past its
        // end.
        ASSERT_EQ(curves[t].cascade.size(), cascades[t].size()) << name;
        for (std::size_t k = 0; k < cascades[t].size(); ++k) {
            expectSameStage(designStage(curves[t].cascade[k]), cascades[t][k], name + " stage " + std::to_string(k));
        }
        // The shelves are compared with their full b1; the halving belongs to the loading sequence
        // and is checked there.
        expectSameStage(designStage(curves[t].shelfLow), shelves[t].first, name + " at 60");
        expectSameStage(designStage(curves[t].shelfHigh), shelves[t].second, name + " at 65");
    }
}

TEST(QuintarOldGearData, TypeWithoutCurveLoadsFlatShelvesAndNoCascade) {
    // No selection: the pass-through bank, the structure flag, then only the
    // two flat shelves with b1 halved.
    Sequence expected;
    expected.pause(50);
    for (int k = 0; k < 8; ++k) {
        expected.words4Values(28 + 4 * k, 0, 0, 1, 0);
    }
    expected.dsp(18, 1)
        .biquad(60, f::halvedB1(f::lowShelf(0, 250, 1)))
        .biquad(65, f::halvedB1(f::highShelf(0, 4000, 1)))
        .dsp(235, 0x800000);
    // These are the values just outside the list: 0 is the custom bank and 1 to 7 are the device
    // curves.
    for (const int selection : {-1, 8}) {
        const Sequence s = eqTypeSequence(selection);
        int cascadeStages = 0;
        for (const SequenceStep& step : s.steps()) {
            // The pass-through rows are a different step type, so the eight of them do not count
            // here; a Words4Step would mean that a designed peak had been loaded.
            cascadeStages += std::holds_alternative<Words4Step>(step) ? 1 : 0;
        }
        EXPECT_EQ(cascadeStages, 0) << selection;
        EXPECT_TRUE(streamsMatch(streamOf(s), streamOf(expected))) << selection;
    }
}

}  // namespace
}  // namespace orvel::test
