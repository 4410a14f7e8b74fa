// The "Old Gear" group on an emulated pedal: what choosing an EQ type
// writes (the custom bank and a device curve, stage by stage, framed by
// index 235), how the band sliders follow the type, "Flat" on both paths,
// and the cut stages with their value labels, online and offline.

#include "QuintarStreamMatch.h"
#include "QuintarTestFormulas.h"
#include "QuintarTestRig.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/button.h>

namespace orvel::test {
namespace {

using quintar::Sequence;
namespace f = formulas;

// The eight bands take the ids from kFirstBand to 25369. The slider at 25370 follows directly but
// is not a band.
constexpr int kOldGearType = 25356;
constexpr int kFlat = 25357;
constexpr int kFirstBand = 25362;

class QuintarOldGear : public QuintarRig {
protected:
    // True only if all eight bands have the asked state. A mixed row gives false for both
    // arguments, so bandsEnabled(false) is stricter than the negation of bandsEnabled(true).
    bool bandsEnabled(bool enabled) {
        for (int k = 0; k < 8; ++k) {
            if (editor->Control(kFirstBand + k)->IsThisEnabled() != enabled) {
                return false;
            }
        }
        return true;
    }
    wxString labelOf(int id) { return control<wxtyStatusLabel>(id).GetLabel(); }
    void pressFlat() {
        wxCommandEvent event(wxEVT_BUTTON, kFlat);
        event.SetEventObject(editor->Control(kFlat));
        // ProcessEvent runs the handler before it returns, so the effects of the press can be
        // checked on the next line.
        editor->Control(kFlat)->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(QuintarOldGear, CustomEqLoadsTheBandPassBankBetweenTheTwoFramingWrites) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    // Starting from a device curve makes the choice of 0 a real change and leaves the bands
    // disabled, so their being enabled afterwards is seen to come from the custom type.
    chooseItem(kOldGearType, 4);
    clearStream();
    chooseItem(kOldGearType, 0);
    // The columns are a1, a2, b0 and b2, and row k goes to index 28 + 4 * k, so the last row lands
    // at 56, just below the shelf at 60.
    const double bank[8][4] = {
        {-1.99107936, 0.99114598, 0.00427, -0.00427}, {-1.98209, 0.98235, 0.00882, -0.00882},
        {-1.964087, 0.96514, 0.01743, -0.01743},      {-1.927078, 0.93121, 0.03439, -0.03439},
        {-1.85094, 0.86695, 0.06652, -0.06652},       {-1.689396, 0.74939, 0.1253, -0.1253},
        {-1.33426, 0.54737, 0.2263, -0.2263},         {-0.66250318, 0.32500636, 0.3374968, -0.3374968}};
    Sequence expected;
    // The custom type writes 0 to index 235 first and 0x800000, which is 1.0, last. A device curve
    // opens with a pause of 50 and has only the closing write; index 18 gets 0 here and 1 there.
    expected.dsp(235, 0).pause(30);
    for (int k = 0; k < 8; ++k) {
        expected.words4Values(28 + 4 * k, bank[k][0], bank[k][1], bank[k][2], bank[k][3]);
    }
    expected.dsp(18, 0).biquad(60, {0, 0, 1, 0, 0}).biquad(65, {0, 0, 1, 0, 0}).dsp(235, 0x800000);
    EXPECT_TRUE(streamsMatch(stream(), streamOf(expected)));
    EXPECT_TRUE(bandsEnabled(true));
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QuintarOldGear, BullhornLoadsItsTwoPeaksAndHalvedShelvesOverAPassThroughBank) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    chooseItem(kOldGearType, 4);
    Sequence expected;
    expected.pause(50);
    // The whole bank is reset before the peaks go in. This curve fills only 28 and 32, so without
    // the reset the stages from 36 to 56 could keep the peaks of a longer curve.
    for (int k = 0; k < 8; ++k) {
        expected.words4Values(28 + 4 * k, 0, 0, 1, 0);
    }
    expected.dsp(18, 1)
        .words4(28, f::peaking(4, 1820, 0.5))
        .words4(32, f::peaking(-17.6, 13255, 0.5))
        .biquad(60, f::halvedB1(f::lowShelf(-17.6, 493, 1)))
        .biquad(65, f::halvedB1(f::lowPass(2419, 1)))
        .dsp(235, 0x800000);
    const auto found = stream();
    EXPECT_TRUE(streamsMatch(found, streamOf(expected)));
    // Four words per equaliser stage, five per shelf stage.
    for (const std::string& step : found) {
        if (step.rfind("words4", 0) == 0) {
            // The name and the index count as tokens too: 2 + 4 for an equaliser stage and 2 + 5
            // for a shelf.
            EXPECT_EQ(tokensOf(step).size(), 6u) << step;
        } else if (step.rfind("biquad", 0) == 0) {
            EXPECT_EQ(tokensOf(step).size(), 7u) << step;
        }
    }
    EXPECT_TRUE(bandsEnabled(false));
}

TEST_F(QuintarOldGear, TickedTypeSendsOnlyItsParameterAndLeavesTheBands) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(true);
    switchPanel(25355, true);
    // The panel is switched on before the stream and the edited flag are cleared, so whatever that
    // causes is not taken for an effect of the type.
    clearStream();
    editor->ClearPresetEditedQuietly();
    chooseItem(kOldGearType, 7);
    EXPECT_EQ(stream(), (std::vector<std::string>{"user 46 7 0"}));
    EXPECT_TRUE(editor->IsPresetEdited());
    // The bands stay enabled although a device curve was chosen; on the processor path such a
    // choice disables them.
    EXPECT_TRUE(bandsEnabled(true));
}

TEST_F(QuintarOldGear, FlatCentresTheBandsSilentlyAndZeroesTheirGainsOnBothPaths) {
    Emulated253 pedal;
    construct(&pedal);
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        for (int k = 0; k < 8; ++k) {
            // Each band is first moved to its own place away from 127, so a band that Flat missed
            // would show up below.
            slideTo(kFirstBand + k, 10 + k);
        }
        slideTo(25370, 200);
        clearStream();
        editor->ClearPresetEditedQuietly();
        pressFlat();
        Sequence expected;
        for (int k = 0; k < 8; ++k) {
            // Gain 0 is the table entry for the centre, 127. The writes go straight to indexes 20
            // to 27 even when ticked, so no user step appears and the preset stays unedited.
            expected.dsp(20 + k, 0);
        }
        EXPECT_EQ(stream(), streamOf(expected)) << "ticked " << ticked;
        EXPECT_FALSE(editor->IsPresetEdited());
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(control<wxtyCustomSingleSlider>(kFirstBand + k).GetValue(), 127);
        }
        // This slider was set to 200 beforehand to show that Flat stops at the eighth band.
        EXPECT_EQ(control<wxtyCustomSingleSlider>(25370).GetValue(), 200);
    }
}

TEST_F(QuintarOldGear, CutLabelsShowTheFrequencyOnlyOnTheSignalProcessorPath) {
    Emulated253 pedal;
    construct(&pedal);
    EXPECT_EQ(labelOf(25359), "");
    EXPECT_EQ(labelOf(25361), "");
    useUserControls(true);
    turnKnob(25358, 127);
    EXPECT_EQ(labelOf(25359), "");
    useUserControls(false);
    turnKnob(25358, 127);
    // The middle of the low cut is 10 * 100^(127 / 254) = 100 Hz, shown with two decimals and no
    // unit.
    EXPECT_EQ(labelOf(25359), "100.00");
    turnKnob(25358, 0);
    EXPECT_EQ(labelOf(25359), "10.00");
    turnKnob(25360, 254);
    EXPECT_EQ(labelOf(25361), "20000.00");
    turnKnob(25360, 0);
    EXPECT_EQ(labelOf(25361), "500.00");
    // The pedal is a local and is destroyed before the fixture that holds the editor, so the sends
    // are waited for while it still exists.
    editor->WaitForSends();
}

TEST_F(QuintarOldGear, OfflineTheBandsAndLabelsStillFollow) {
    construct(nullptr);
    useUserControls(false);
    // Going to a device curve and back shows the bands change both ways with no pedal present.
    chooseItem(kOldGearType, 2);
    EXPECT_TRUE(bandsEnabled(false));
    chooseItem(kOldGearType, 0);
    EXPECT_TRUE(bandsEnabled(true));
    turnKnob(25358, 254);
    EXPECT_EQ(labelOf(25359), "1000.00");
    EXPECT_TRUE(stream().empty());
}

}  // namespace
}  // namespace orvel::test
