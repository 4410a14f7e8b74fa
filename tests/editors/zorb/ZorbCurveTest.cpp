// The response graph's handles and curves, and the external-control spins'
// ranges for a target.
#include "ZorbTestRig.h"

#include "editors/zorb/ZorbResponseCurve.h"
#include "editors/zorb/ZorbTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using ZorbCurveTest = ZorbRig;
using zorb::ZorbResponseCurve;

// The editor is built without a device, so the handles checked here are those it sets up by
// itself.
TEST_F(ZorbCurveTest, BandHandlesStartOnTheZeroLineAndStayInsideTheBandRange) {
    construct(nullptr);
    wxtyCustomGraph& graph = *editor->m_responseGraph;
    // Stops the test on a wrong count, because the loop below dereferences the handle of each of
    // the ten bands.
    ASSERT_EQ(graph.GetPointCount(), 10);

    // Pixel y grows downwards, so the top edge is +18 dB and the height comes out positive. Each
    // member is truncated on its own, the width from the unrounded difference: edges at 40.6 and
    // 400.4 would give x 40 and width 359, so a right edge of 399 and not 400. The exact
    // comparison below depends on this order of rounding.
    const wxRect bounds(static_cast<int>(graph.ValueToX(20)), static_cast<int>(graph.ValueToY(18)),
                        static_cast<int>(graph.ValueToX(20000) - graph.ValueToX(20)),
                        static_cast<int>(graph.ValueToY(-18) - graph.ValueToY(18)));
    const std::array<double, 10> starts{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    for (int band = 0; band < 10; ++band) {
        const wxtyGraphPoint& handle = *graph.GetPoint(band);
        EXPECT_EQ(handle.xValue, starts[band]) << "band " << band + 1;
        EXPECT_EQ(handle.yValue, 0.0) << "band " << band + 1;
        EXPECT_TRUE(handle.draggable) << "band " << band + 1;
        EXPECT_FALSE(handle.pressed || handle.altPressed) << "band " << band + 1;
        EXPECT_EQ(handle.bounds, bounds) << "band " << band + 1;
        EXPECT_DOUBLE_EQ(handle.pixelX, graph.ValueToX(starts[band])) << "band " << band + 1;
        EXPECT_DOUBLE_EQ(handle.pixelY, graph.ValueToY(0)) << "band " << band + 1;
    }
    // The bounds are the band range, 20 Hz - 20 kHz and +18 - -18 dB, inside
    // the graph's own -30 - +30 dB.
    EXPECT_NEAR(graph.XToValue(bounds.x), 20, 1);
    // The tolerance covers the fractions of a pixel lost when the bounds were cut to whole
    // numbers.
    EXPECT_NEAR(graph.YToValue(bounds.y), 18, 0.5);
    EXPECT_NEAR(graph.YToValue(bounds.y + bounds.height), -18, 0.5);
    EXPECT_TRUE(graph.GetPlotRect().Contains(bounds));
}

TEST_F(ZorbCurveTest, GraphShowsEachChannelsCurveOfItsOwnTopology) {
    construct(nullptr);
    {
        zorb::ZorbParamBlock params = editor->EditParams();
        // With the channels split, the clear left bit must give channel 1 the parallel curve and
        // the set right bit channel 2 the series curve.
        params.setChannelFlag(zorb::kSplitBit, true);
        params.setFilterFlag(zorb::kConfigLeftBit, false);
        params.setFilterFlag(zorb::kConfigRightBit, true);
        for (int channel = 0; channel < 2; ++channel) {
            for (int band = 0; band < 10; ++band) {
                // Both channels get the same frequencies, Q and boosts, so that topology and gain
                // are what sets their curves apart.
                params.setFrequency(channel, band, zorb::kBandStartFrequencies[band]);
                params.setQIndex(channel, band, 5);
            }
        }
        // Indices 4 and 5 are neighbouring bands, so their boosts overlap and the two topologies
        // sum them differently.
        params.setLevel(0, 4, 60);
        params.setLevel(0, 5, 60);
        params.setLevel(1, 4, 60);
        params.setLevel(1, 5, 60);
        // Five steps make one dB, so -30 is the 6 dB drop expected further down.
        params.setGain(1, -30);
    }
    // The gain stays out of the first curves, which serve as the baseline for the later drop.
    editor->m_showInGraphToggle->SetValue(false);
    editor->UpdateResponseCurve(ZorbResponseCurve::kAllRows, true);

    const ZorbResponseCurve& engine = editor->GetResponseCurve();
    wxtyCustomGraph& graph = *editor->m_responseGraph;
    // A failed ASSERT in here leaves only the lambda, and the test goes on. The size check keeps k
    // inside the 200 values; the comparison is exact because the graph is handed the engine's
    // numbers.
    const auto expectShown = [&](int channel, const std::array<double, 200>& values, const std::string& what) {
        const wxtyCustomGraph::Curve& curve = *graph.GetCurve(channel);
        ASSERT_EQ(curve.size(), 200u) << what;
        for (std::size_t k = 0; k < curve.size(); ++k) {
            ASSERT_EQ(curve[k].first, engine.gridFrequencies()[k]) << what << ", point " << k;
            ASSERT_EQ(curve[k].second, values[k]) << what << ", point " << k;
        }
    };
    expectShown(0, engine.parallelCurve(0), "channel 1 parallel");
    expectShown(1, engine.seriesCurve(1), "channel 2 series");
    // Two overlapping boosts: the series sum is the taller one.
    const std::array<double, 200> series2 = engine.seriesCurve(1);
    // The margin of 1 dB keeps a mere rounding difference from passing as a taller curve.
    EXPECT_GT(*std::max_element(series2.begin(), series2.end()),
              *std::max_element(engine.parallelCurve(0).begin(), engine.parallelCurve(0).end()) + 1.0);

    // With the output gain shown, channel 2 drops by its 6 dB; a single-row
    // update without repaint still hands the new curves over.
    editor->m_showInGraphToggle->SetValue(true);
    editor->EditParams().setLevel(0, 0, 30);
    // Only row 0, channel 1's band 1, is named, yet channel 2's curve must take up its gain as
    // well.
    editor->UpdateResponseCurve(0, false);
    // The baseline is a copy taken before this update, so a recalculation cannot shift it.
    for (std::size_t k = 0; k < 200; ++k) {
        ASSERT_NEAR(graph.GetCurve(1)->at(k).second, series2[k] - 6.0, 1e-9) << "point " << k;
    }
    expectShown(0, engine.parallelCurve(0), "channel 1 after its band 1");
    // The new boost must reach the first grid point, so the match above cannot be between two
    // stale curves.
    EXPECT_GT(graph.GetCurve(0)->front().second, 2.0);
}

TEST_F(ZorbCurveTest, ExternalControlSpinsTakeTheTargetsRangeUnitAndStep) {
    construct(nullptr);
    struct Case {
        const char* name;
        AssignableParam target;
        // True shows the stored limits, false ignores them and shows the target's whole range.
        bool apply;
        int storedMin;
        int storedMax;
        double min;
        double max;
        double shownMin;
        double shownMax;
        const char* minText;
        const char* maxText;
    };
    // Stored limits are raw steps. Q is 0.5 plus a tenth per step, so 5 shows 1.0 and 95 shows
    // 10.0; a level has five steps per dB, so -60 shows -12.0 and 45 shows +9.0. Switch and
    // frequency values are shown as stored.
    const std::vector<Case> cases{
        {"Q, stored", AssignableParam("Channel 1, Band 1 - Q", 43, 3, 0.5, 10), true, 5, 95, 0.5, 10, 1.0, 10.0,
         "1.0 Q", "10.0 Q"},
        {"Q, chosen", AssignableParam("Channel 1, Band 1 - Q", 43, 3, 0.5, 10), false, 5, 95, 0.5, 10, 0.5, 10.0,
         "0.5 Q", "10.0 Q"},
        {"switch", AssignableParam("Limiter Enable", 72, 4, 0, 1), true, 0, 1, 0, 1, 0, 1, "0 OFF", "1 ON"},
        {"level, stored", AssignableParam("Channel 1, Band 1 - Level", 3, 1, -18, 18), true, -60, 45, -18, 18, -12.0,
         9.0, "-12.0 dB", "+9.0 dB"},
        {"frequency", AssignableParam("Channel 1, Band 1 - Frequency", 23, 2, 20, 20000), true, 100, 5000, 20, 20000,
         100, 5000, "100 Hz", "5000 Hz"},
    };
    // The cases share one editor, so each must replace the range left by the one before: 100 Hz
    // does not fit the level's -18 to 18.
    for (const Case& c : cases) {
        for (int slot = 0; slot < 4; ++slot) {
            editor->ConfigureExtControlRange(slot, c.target, c.apply, c.storedMin, c.storedMax);
            const wxtyCustomSpin& minSpin = *editor->m_controlMinSpins[slot];
            const wxtyCustomSpin& maxSpin = *editor->m_controlMaxSpins[slot];
            const std::string what = std::string(c.name) + ", slot " + std::to_string(slot + 1);
            // Both spins take the target's full range; the stored limits set their values and do
            // not narrow it.
            EXPECT_EQ(minSpin.GetMin(), c.min) << what;
            EXPECT_EQ(minSpin.GetMax(), c.max) << what;
            EXPECT_EQ(maxSpin.GetMin(), c.min) << what;
            EXPECT_EQ(maxSpin.GetMax(), c.max) << what;
            EXPECT_DOUBLE_EQ(minSpin.GetValue(), c.shownMin) << what;
            EXPECT_DOUBLE_EQ(maxSpin.GetValue(), c.shownMax) << what;
            EXPECT_EQ(minSpin.GetDisplayText(), c.minText) << what;
            EXPECT_EQ(maxSpin.GetDisplayText(), c.maxText) << what;
        }
    }

    // A slot outside 1-4 changes no spin.
    std::vector<wxString> before;
    // Texts are kept in pairs, the minimum at 2 * slot and the maximum after it, so slot 3 fills
    // entries 6 and 7.
    for (int slot = 0; slot < 4; ++slot) {
        before.push_back(editor->m_controlMinSpins[slot]->GetDisplayText());
        before.push_back(editor->m_controlMaxSpins[slot]->GetDisplayText());
    }
    // -1 and 4 lie just outside the valid indices 0 to 3. The spins still show the frequency case,
    // so a stray write of this Q target would turn "100 Hz" into "1.0 Q".
    for (const int slot : {-1, 4, 99}) {
        editor->ConfigureExtControlRange(slot, AssignableParam("Channel 1, Band 1 - Q", 43, 3, 0.5, 10), true, 5, 95);
    }
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(editor->m_controlMinSpins[slot]->GetDisplayText(), before[2 * slot]);
        EXPECT_EQ(editor->m_controlMaxSpins[slot]->GetDisplayText(), before[2 * slot + 1]);
    }
}

}  // namespace
}  // namespace orvel::test
