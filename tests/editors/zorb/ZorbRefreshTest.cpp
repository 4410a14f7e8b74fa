// The equaliser editor's page shown from its block: every control set
// without an event, a stored index the list lacks showing no selection, the
// band controls of the shown channel (channel 1 whenever Split is off), band
// 10's low-pass before its shelf, Q and high-pass through their tables, the
// external-control targets by the row table, the switch-info icon only where
// the pedal's jack is not the assignable switch, and the curve rows the new
// values changed (all of them after a preset change).

#include "ZorbReadSupport.h"
#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace orvel::test {
namespace {

using zorb::ZorbParamBlock;

// Counts the value-changed events any control raises.
class ControlEvents : public wxEventFilter {
public:
    ControlEvents() { wxEvtHandler::AddFilter(this); }
    ~ControlEvents() override { wxEvtHandler::RemoveFilter(this); }
    ControlEvents(const ControlEvents&) = delete;
    ControlEvents& operator=(const ControlEvents&) = delete;
    int FilterEvent(wxEvent& event) override {
        const wxEventType t = event.GetEventType();
        if (t == wxEVT_CUSTOM_CHOICE_CHANGED || t == wxEVT_CUSTOM_TOGGLE_CHANGED || t == wxEVT_COLOR_KNOB_CHANGED ||
            t == wxEVT_CUSTOM_SPIN_CHANGED || t == wxEVT_CUSTOM_EQ_CHANGED || t == wxEVT_CUSTOM_PANEL_SWITCH) {
            ++count;
        }
        return Event_Skip;
    }
    int count = 0;
};

class ZorbRefresh : public ZorbOnPedal {
protected:
    // An offline editor whose block the test writes, then shows.
    void offline() {
        construct(nullptr);
        flushToolkitEvents();
    }
    void show(const std::function<void(ZorbParamBlock&)>& write) {
        ZorbParamBlock p = editor->EditParams();
        write(p);
        editor->RefreshControls();
    }
};

TEST_F(ZorbRefresh, MasterDynamicsRoutingAndSwitchControlsShowTheirFieldsWithoutEvents) {
    offline();
    ControlEvents events;
    show([](ZorbParamBlock& p) {
        p.setMasterVolume(200);
        p.setTrim(0, 12);
        p.setTrim(1, 254);
        p.setLimiterFlag(zorb::kLimiterEnableBit, true);
        p.setLimiterFlag(zorb::kLimiterLookAheadBit, false);
        p.setLimiterFlag(zorb::kLimiterLinkBit, true);
        p.setGateEnable(3);
        p.setGateThreshold(40);
        p.setGateSource(1);
        p.setRoutingOption(5);
        p.setFilterFlag(zorb::kPhaseLeftBit, false);
        p.setFilterFlag(zorb::kPhaseRightBit, true);
        p.setEngaged(true);
        p.setSwitchAssign(4);
        p.setSwitchAction(1);
        p.setExtControlEnabled(true);
    });
    const TY270_Zorb_Editor& e = *editor;
    EXPECT_EQ(e.m_outputVolumeKnob->GetValue(), 200);
    EXPECT_EQ(e.m_input1TrimKnob->GetValue(), 12);
    EXPECT_EQ(e.m_input2TrimKnob->GetValue(), 254);
    EXPECT_TRUE(e.m_limiterEnableToggle->GetValue());
    EXPECT_FALSE(e.m_limiterLookAheadToggle->GetValue());
    EXPECT_TRUE(e.m_limiterLinkToggle->GetValue());
    EXPECT_EQ(e.m_gateModeChoice->GetSelection(), 3);
    EXPECT_EQ(e.m_gateThresholdSpin->GetValue(), -60);
    EXPECT_EQ(e.m_gateSourceChoice->GetSelection(), 1);
    EXPECT_EQ(e.m_routingChoice->GetSelection(), 5);
    EXPECT_FALSE(e.m_invertPhase1Toggle->GetValue());
    EXPECT_TRUE(e.m_invertPhase2Toggle->GetValue());
    EXPECT_TRUE(e.m_bypassToggle->GetValue());
    EXPECT_EQ(e.m_bypassToggle->GetLabel(), "Engaged");
    EXPECT_EQ(e.m_switchAssignChoice->GetSelection(), 4);
    EXPECT_EQ(e.m_switchActionChoice->GetSelection(), 1);
    EXPECT_TRUE(e.m_externalControlPanel->IsOn());

    show([](ZorbParamBlock& p) { p.setEngaged(false); });
    EXPECT_FALSE(e.m_bypassToggle->GetValue());
    EXPECT_EQ(e.m_bypassToggle->GetLabel(), "Bypassed");
    flushToolkitEvents();
    EXPECT_EQ(events.count, 0) << "a refresh raises no control's event";
}

// A byte the pedal or a file stored beyond a list shows no selection and
// stays in the block; an index in range shows again afterwards.
TEST_F(ZorbRefresh, AStoredIndexBeyondItsListShowsNoSelectionAndTheBlockKeepsIt) {
    offline();
    show([](ZorbParamBlock& p) {
        p.setGateEnable(9);
        p.setGateSource(2);
        p.setRoutingOption(12);
        p.setSwitchAssign(7);
        p.setInputHighPass(0, 60);
        p.setExtSource(1, 3);
    });
    const TY270_Zorb_Editor& e = *editor;
    EXPECT_EQ(e.m_gateModeChoice->GetSelection(), -1);
    EXPECT_EQ(e.m_gateSourceChoice->GetSelection(), -1);
    EXPECT_EQ(e.m_routingChoice->GetSelection(), -1);
    EXPECT_EQ(e.m_switchAssignChoice->GetSelection(), -1);
    EXPECT_EQ(e.m_inputHighPassChoice->GetSelection(), -1);
    EXPECT_EQ(e.m_controlSourceChoices[1]->GetSelection(), -1);
    EXPECT_EQ(editor->Params().gateEnable(), 9);
    EXPECT_EQ(editor->Params().routingOption(), 12);
    EXPECT_EQ(editor->Params().inputHighPass(0), 60);

    show([](ZorbParamBlock& p) {
        p.setGateEnable(1);
        p.setInputHighPass(0, 42);
    });
    EXPECT_EQ(e.m_gateModeChoice->GetSelection(), 1);
    EXPECT_EQ(e.m_inputHighPassChoice->GetSelection(), 42);
}

// With Split off the band controls show channel 1, whatever was shown, and
// "Channel 2" is greyed; with Split on the toggled channel is shown.
TEST_F(ZorbRefresh, SplitOffShowsChannel1AndGreysChannel2) {
    offline();
    TY270_Zorb_Editor& e = *editor;
    show([](ZorbParamBlock& p) {
        p.setChannelFlag(zorb::kSplitBit, true);
        for (int n = 0; n < 10; ++n) {
            p.setLevel(0, n, 10 + n);
            p.setLevel(1, n, -20 - n);
            p.setFrequency(0, n, 100 + n);
            p.setFrequency(1, n, 5000 + n);
            p.setQIndex(0, n, 5);
            p.setQIndex(1, n, 15);
        }
        p.setGain(0, 10);
        p.setGain(1, -35);
    });
    EXPECT_TRUE(e.m_editChannel2Toggle->IsEnabled());
    e.m_editChannel1Toggle->SetValue(false);
    e.m_editChannel2Toggle->SetValue(true);
    e.RefreshControls();
    EXPECT_EQ(e.ShownChannel(), 1);
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(e.m_bandSliders[i]->GetValue(), -20 - n);
        EXPECT_DOUBLE_EQ(e.m_bandGainSpins[i]->GetValue(), (-20 - n) / 5.0);
        EXPECT_EQ(e.m_bandFrequencySpins[i]->GetValue(), 5000 + n);
        EXPECT_DOUBLE_EQ(e.m_bandQSpins[i]->GetValue(), 2.0);
        EXPECT_EQ(e.m_responseGraph->GetPoint(n)->xValue, 5000 + n) << "the handles follow the shown channel";
        EXPECT_DOUBLE_EQ(e.m_responseGraph->GetPoint(n)->yValue, (-20 - n) / 5.0);
    }
    EXPECT_EQ(e.m_outputGainSlider->GetValue(), -35);
    EXPECT_DOUBLE_EQ(e.m_outputGainSpin->GetValue(), -7.0);

    show([](ZorbParamBlock& p) { p.setChannelFlag(zorb::kSplitBit, false); });
    EXPECT_TRUE(e.m_editChannel1Toggle->GetValue());
    EXPECT_FALSE(e.m_editChannel2Toggle->GetValue());
    EXPECT_FALSE(e.m_editChannel2Toggle->IsEnabled());
    EXPECT_TRUE(e.m_editChannel1Toggle->IsEnabled());
    EXPECT_EQ(e.ShownChannel(), 0);
    EXPECT_EQ(e.m_bandSliders[3]->GetValue(), 13);
    EXPECT_EQ(e.m_bandFrequencySpins[3]->GetValue(), 103);
    EXPECT_DOUBLE_EQ(e.m_bandQSpins[3]->GetValue(), 1.0);
    EXPECT_EQ(e.m_outputGainSlider->GetValue(), 10);
}

// Band 10 is a low-pass when its low-pass bit is set, whatever its shelf bit
// says; band 1 a shelf by its own bit; each channel by its own bits.
TEST_F(ZorbRefresh, BandTypesComeFromTheShelfAndLowPassBits) {
    struct Case {
        bool lowPass;
        bool highShelf;
        bool lowShelf;
        int band10;
        int band1;
    };
    const Case cases[] = {
        {false, false, false, 0, 0},
        {false, true, true, 1, 1},
        {true, false, false, 2, 0},
        {true, true, false, 2, 0},
    };
    offline();
    TY270_Zorb_Editor& e = *editor;
    for (int channel = 0; channel < 2; ++channel) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(channel) + (c.lowPass ? " low-pass" : "") + (c.highShelf ? " shelf" : ""));
            show([&](ZorbParamBlock& p) {
                p.setChannelFlag(zorb::kSplitBit, true);
                // The other channel holds the opposite, so the wrong one shows.
                for (int ch = 0; ch < 2; ++ch) {
                    const bool own = ch == channel;
                    p.setChannelFlag(ch == 0 ? zorb::kLowPassLeftBit : zorb::kLowPassRightBit, own == c.lowPass);
                    p.setFilterFlag(ch == 0 ? zorb::kHighShelfLeftBit : zorb::kHighShelfRightBit, own == c.highShelf);
                    p.setFilterFlag(ch == 0 ? zorb::kLowShelfLeftBit : zorb::kLowShelfRightBit, own == c.lowShelf);
                }
            });
            e.m_editChannel1Toggle->SetValue(channel == 0);
            e.m_editChannel2Toggle->SetValue(channel == 1);
            e.RefreshControls();
            EXPECT_EQ(e.m_band10TypeChoice->GetSelection(), c.band10);
            EXPECT_EQ(e.m_band1TypeChoice->GetSelection(), c.band1);
        }
    }
}

// Q comes from the Q table, an index beyond it showing the table's last Q;
// the configuration choice from the channel's topology bit.
TEST_F(ZorbRefresh, QIndexesShowThroughTheClampedTable) {
    offline();
    show([](ZorbParamBlock& p) {
        const int indexes[] = {0, 1, 5, 28, 95, 96, 255};
        for (int n = 0; n < 7; ++n) {
            p.setQIndex(0, n, indexes[n]);
        }
        p.setFilterFlag(zorb::kConfigLeftBit, false);
    });
    const double expected[] = {0.5, 0.6, 1.0, 3.3, 10.0, 10.0, 10.0};
    for (std::size_t n = 0; n < 7; ++n) {
        EXPECT_NEAR(editor->m_bandQSpins[n]->GetValue(), expected[n], 1e-9) << n;
    }
    EXPECT_EQ(editor->m_filterConfigChoice->GetSelection(), 0);
    EXPECT_EQ(editor->Params().qIndex(0, 6), 255) << "the block keeps the byte";
}

// A target number without a row of its own shows the list's first row; the
// slot's spins take the target's range and the stored min and max.
TEST_F(ZorbRefresh, ExternalControlTargetsShowByTheRowTable) {
    offline();
    struct Slot {
        int option;
        int row;
    };
    const Slot slots[] = {{5, 5}, {113, 68}, {66, 0}, {200, 0}};
    show([&](ZorbParamBlock& p) {
        for (int k = 0; k < 4; ++k) {
            p.setExtOption(k, slots[k].option);
            p.setExtSource(k, k % 3);
            p.setExtMin(k, -30);
            p.setExtMax(k, 45);
        }
    });
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<std::size_t>(k);
        EXPECT_EQ(editor->m_controlOptionChoices[i]->GetSelection(), slots[k].row);
        EXPECT_EQ(editor->m_controlSourceChoices[i]->GetSelection(), k % 3);
        EXPECT_EQ(editor->Params().extOption(k), slots[k].option) << "the block keeps the number";
    }
    // Slot 0's target is a level: its stored steps show in dB.
    EXPECT_DOUBLE_EQ(editor->m_controlMinSpins[0]->GetValue(), -6.0);
    EXPECT_DOUBLE_EQ(editor->m_controlMaxSpins[0]->GetValue(), 9.0);
}

// Shown only with the pedal attached whose control input jack is not the
// assignable switch while a switch function is assigned; it hides as soon as
// either goes. Offline the icon keeps its state.
TEST_F(ZorbRefresh, TheSwitchInfoIconFollowsTheJackAndTheAssignment) {
    struct Case {
        int jack;
        int assign;
        bool shown;
    };
    const Case cases[] = {
        {0, 1, true}, {1, 1, false}, {2, 4, true}, {3, 0, false}, {3, 2, true}, {0, 0, false},
    };
    Emulated270 attached(16);
    openOn(attached);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jack) + "/" + std::to_string(c.assign));
        attached.device().m_globalsCopy[3] = static_cast<std::uint8_t>(c.jack);
        show([&](ZorbParamBlock& p) { p.setSwitchAssign(c.assign); });
        EXPECT_EQ(editor->m_switchInfo->IsShown(), c.shown);
    }
    closeEditor();

    offline();
    editor->m_switchInfo->Show(true);
    show([](ZorbParamBlock& p) { p.setSwitchAssign(0); });
    EXPECT_TRUE(editor->m_switchInfo->IsShown()) << "offline the icon stays as it was";
}

// The mute and Scale Q toggles follow the block only where the pedal offers
// them; Scale Q is the shown channel's.
TEST_F(ZorbRefresh, MuteAndScaleQFollowTheBlockWithANewPedal) {
    Emulated270 attached(16);
    openOn(attached);
    show([](ZorbParamBlock& p) {
        p.setChannelFlag(zorb::kSplitBit, true);
        p.setChannelFlag(zorb::kMuteLeftBit, true);
        p.setChannelFlag(zorb::kMuteRightBit, false);
        p.setChannelFlag(zorb::kConstantQLeftBit, false);
        p.setChannelFlag(zorb::kConstantQRightBit, true);
    });
    EXPECT_TRUE(editor->m_mute1Toggle->GetValue());
    EXPECT_FALSE(editor->m_mute2Toggle->GetValue());
    EXPECT_FALSE(editor->m_scaleQToggle->GetValue()) << "channel 1 shown";
    editor->m_editChannel1Toggle->SetValue(false);
    editor->m_editChannel2Toggle->SetValue(true);
    editor->RefreshControls();
    EXPECT_TRUE(editor->m_scaleQToggle->GetValue()) << "channel 2 shown";
}

TEST_F(ZorbRefresh, AnOfflineEditorShowsTheEqualiserDefaultsAnOnlineOneZerosUntilItsFirstRead) {
    offline();
    const ZorbParamBlock p = editor->Params();
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(p.level(0, n), 0);
        EXPECT_EQ(p.frequency(1, n), zorb::kBandStartFrequencies[i]);
        EXPECT_EQ(p.qIndex(1, n), 5);
        EXPECT_EQ(editor->m_bandSliders[i]->GetValue(), 0);
        EXPECT_EQ(editor->m_bandFrequencySpins[i]->GetValue(), zorb::kBandStartFrequencies[i]);
        EXPECT_DOUBLE_EQ(editor->m_bandQSpins[i]->GetValue(), 1.0);
    }
    EXPECT_TRUE(p.series(0));
    EXPECT_TRUE(p.series(1));
    EXPECT_EQ(editor->m_filterConfigChoice->GetSelection(), 1);
    closeEditor();

    Emulated270 attached(16);
    attached.emulator().setEditBuffer(zorbSound(4));
    openOn(attached);
    EXPECT_EQ(block(), Bytes(kZorbBlockSize, 0)) << "nothing read yet";
    EXPECT_TRUE(editor->IsPresetChangePending());
    poll();
    EXPECT_EQ(block(), zorbSound(4));
    EXPECT_FALSE(editor->IsPresetChangePending());
}

// The curve rows follow the values: the shown channel's changed bands, and
// channel 2's changed bands while channel 1 is shown with Split on.
TEST_F(ZorbRefresh, OnlyTheChangedBandsRowsAreRedesigned) {
    offline();
    show([](ZorbParamBlock& p) { p.setChannelFlag(zorb::kSplitBit, true); });
    const auto& curve = editor->GetResponseCurve();
    const auto coefficients = [&](int row) { return curve.coefficients(row); };
    const auto before2 = coefficients(2);
    const auto before3 = coefficients(3);
    const auto before13 = coefficients(13);
    const auto before14 = coefficients(14);

    show([](ZorbParamBlock& p) {
        p.setLevel(0, 2, 40);
        p.setFrequency(1, 3, 700);
    });
    EXPECT_NE(coefficients(2).b0, before2.b0) << "channel 1 band 3, shown";
    EXPECT_EQ(coefficients(3).b0, before3.b0);
    EXPECT_NE(coefficients(13).a1, before13.a1) << "channel 2 band 4, behind channel 1";
    EXPECT_EQ(coefficients(14).a1, before14.a1);
}

// A shown channel's band type, high-pass corner, topology or Scale Q that
// moved (the pedal's own change, read back) redraws the curve: its bands'
// values alone did not move.
TEST_F(ZorbRefresh, AChannelSettingBesideTheBandsThatMovedRedrawsTheCurve) {
    struct Case {
        const char* what;
        std::function<void(ZorbParamBlock&)> change;
        int row;  // a row whose design the change alters
    };
    const Case cases[] = {
        {"band 1 becomes a shelf", [](ZorbParamBlock& p) { p.setFilterFlag(zorb::kLowShelfLeftBit, true); }, 0},
        {"band 10 becomes a low-pass", [](ZorbParamBlock& p) { p.setChannelFlag(zorb::kLowPassLeftBit, true); }, 9},
        {"the input high-pass moves", [](ZorbParamBlock& p) { p.setInputHighPass(0, 30); }, 20},
        {"Scale Q With Gain turns on", [](ZorbParamBlock& p) { p.setChannelFlag(zorb::kConstantQLeftBit, true); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offline();
        show([](ZorbParamBlock& p) {
            p.setChannelFlag(zorb::kSplitBit, true);
            p.setLevel(0, 0, 40);
            p.setLevel(0, 3, 50);
        });
        const auto before = editor->GetResponseCurve().coefficients(c.row);
        show(c.change);
        const auto after = editor->GetResponseCurve().coefficients(c.row);
        EXPECT_TRUE(after.b0 != before.b0 || after.a1 != before.a1 || after.b1 != before.b1);
        closeEditor();
    }
}

// With channel 2 on screen, a read that moved channel 1 (or a channel 2
// setting beside its bands) still redraws channel 1's curve: nothing on
// screen would otherwise say that the curve drawn behind is stale.
TEST_F(ZorbRefresh, AChangeBehindTheShownChannelRedrawsItsCurve) {
    offline();
    show([](ZorbParamBlock& p) { p.setChannelFlag(zorb::kSplitBit, true); });
    editor->m_editChannel1Toggle->SetValue(false);
    editor->m_editChannel2Toggle->SetValue(true);
    editor->RefreshControls();
    ASSERT_EQ(editor->ShownChannel(), 1);
    const auto& curve = editor->GetResponseCurve();
    const auto before = curve.shownCurve(0);

    show([](ZorbParamBlock& p) { p.setLevel(0, 5, 60); });
    EXPECT_NE(curve.shownCurve(0), before) << "channel 1 band 6, behind channel 2";
    EXPECT_NEAR(*std::max_element(curve.shownCurve(0).begin(), curve.shownCurve(0).end()), 12.0, 0.5);

    const auto channel2 = curve.shownCurve(1);
    show([](ZorbParamBlock& p) { p.setInputHighPass(1, 42); });
    EXPECT_LT(curve.shownCurve(1).front(), channel2.front() - 3.0) << "channel 2's high-pass at 250 Hz";
}

}  // namespace
}  // namespace orvel::test
