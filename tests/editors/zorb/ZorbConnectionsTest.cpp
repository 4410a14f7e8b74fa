// Every control's event reaches its handler once: each pair of the editor's
// connection table is raised on its control with a probe that records which
// handler took it and from which control. External-control slots 3 and 4
// share their window ids and still reach their handler once each, acting on
// their own slot; the graph's point events are caught whatever its id.
#include "ZorbTestRig.h"
#include "editors/zorb/ZorbControls.h"
#include "sim/Reports.h"
#include "widgets/wxtyFlatButton.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using Editor = TY270_Zorb_Editor;

// Raises each control's event and checks which handler answers and for which sender. The first two
// tests install a probe through listen, which appends a Heard entry for every handler reached;
// pairs lists the controls with their expected handler names. The later tests install no probe and
// look instead at the reports sent and the stored parameters, which shows that a handler acts on
// the right slot and reads the right value.
struct Heard {
    std::string handler;
    wxObject* sender;
};

// One pair of the table: the control, how the user changes it, the handler.
struct Pair {
    std::string what;
    wxWindow* control;
    std::function<void()> raise;
    std::string handler;
};

// The probe writes to `heard` and the tests read it, so a test has to clear it before raising an
// event whose result it wants to count.
class ZorbConnectionsTest : public ZorbRig {
protected:
    // Called after construct, because the probe is set on an existing editor. The handler name is
    // copied into a string, since a view may not outlive the call.
    void listen() {
        editor->SetConnectionProbe([this](std::string_view handler, wxObject* sender) {
            heard.push_back({std::string(handler), sender});
        });
    }

    // Needs a constructed editor, as it copies the control pointers and reads nothing again later.
    // The raising functions run after this returns, so they capture pointers by value rather than
    // the local reference or the loop index.
    std::vector<Pair> pairs() {
        Editor& e = *editor;
        std::vector<Pair> all;
        auto add = [&](std::string what, wxWindow* control, std::function<void()> raise, std::string handler) {
            all.push_back({std::move(what), control, std::move(raise), std::move(handler)});
        };
        // Sets the spin to the value it already has: the event alone is of interest here, so the
        // connection is tested without asking for a new value.
        auto spin = [](wxtyCustomSpin* s) { return [s] { spinTo(*s, s->GetValue()); }; };
        auto toggle = [](wxtyCustomToggle* t) { return [t] { flip(*t, !t->GetValue()); }; };
        // Raises the change event directly and leaves the selection alone, so it works whatever
        // entries the list holds.
        auto pick = [](wxtyCustomChoice* c) { return [c] { raiseControlEvent(*c, wxEVT_CUSTOM_CHOICE_CHANGED, 0); }; };
        auto knob = [](wxtyColorKnob* k) { return [k] { turn(*k, 100); }; };
        for (std::size_t n = 0; n < 10; ++n) {
            const std::string band = " band " + std::to_string(n + 1);
            add(
                "slider" + band, e.m_bandSliders[n], [s = e.m_bandSliders[n]] { slideTo(*s, 5); },
                "OnBandSliderChanged");
            add("level" + band, e.m_bandGainSpins[n], spin(e.m_bandGainSpins[n]), "OnBandGainChanged");
            add("frequency" + band, e.m_bandFrequencySpins[n], spin(e.m_bandFrequencySpins[n]),
                "OnBandFrequencyChanged");
            add("Q" + band, e.m_bandQSpins[n], spin(e.m_bandQSpins[n]), "OnBandQChanged");
        }
        add("output volume", e.m_outputVolumeKnob, knob(e.m_outputVolumeKnob), "OnOutputVolumeChanged");
        add("input 1 trim", e.m_input1TrimKnob, knob(e.m_input1TrimKnob), "OnInput1TrimChanged");
        add("input 2 trim", e.m_input2TrimKnob, knob(e.m_input2TrimKnob), "OnInput2TrimChanged");
        add("limiter", e.m_limiterEnableToggle, toggle(e.m_limiterEnableToggle), "OnLimiterEnableToggled");
        add("look-ahead", e.m_limiterLookAheadToggle, toggle(e.m_limiterLookAheadToggle), "OnLimiterLookAheadToggled");
        add("link", e.m_limiterLinkToggle, toggle(e.m_limiterLinkToggle), "OnLimiterLinkToggled");
        add("gate mode", e.m_gateModeChoice, pick(e.m_gateModeChoice), "OnGateModeChanged");
        add("gate threshold", e.m_gateThresholdSpin, spin(e.m_gateThresholdSpin), "OnGateThresholdChanged");
        add("gate source", e.m_gateSourceChoice, pick(e.m_gateSourceChoice), "OnGateSourceChanged");
        add(
            "output gain slider", e.m_outputGainSlider, [s = e.m_outputGainSlider] { slideTo(*s, 5); },
            "OnOutputGainSliderChanged");
        add("output gain", e.m_outputGainSpin, spin(e.m_outputGainSpin), "OnOutputGainChanged");
        add("band 1 type", e.m_band1TypeChoice, pick(e.m_band1TypeChoice), "OnBand1TypeChanged");
        add("band 10 type", e.m_band10TypeChoice, pick(e.m_band10TypeChoice), "OnBand10TypeChanged");
        add("filter configuration", e.m_filterConfigChoice, pick(e.m_filterConfigChoice),
            "OnFilterConfigurationChanged");
        add(
            "flat", e.m_flatButton, [b = e.m_flatButton] { raiseControlEvent(*b, wxEVT_BUTTON); }, "OnFlatClicked");
        add("split", e.m_splitToggle, toggle(e.m_splitToggle), "OnSplitToggled");
        add("channel 1", e.m_editChannel1Toggle, toggle(e.m_editChannel1Toggle), "OnEditChannel1Toggled");
        add("channel 2", e.m_editChannel2Toggle, toggle(e.m_editChannel2Toggle), "OnEditChannel2Toggled");
        add("input high pass", e.m_inputHighPassChoice, pick(e.m_inputHighPassChoice), "OnInputHighPassChanged");
        add("phase 1", e.m_invertPhase1Toggle, toggle(e.m_invertPhase1Toggle), "OnInvertPhase1Toggled");
        add("phase 2", e.m_invertPhase2Toggle, toggle(e.m_invertPhase2Toggle), "OnInvertPhase2Toggled");
        add("routing", e.m_routingChoice, pick(e.m_routingChoice), "OnRoutingChanged");
        add("switch assign", e.m_switchAssignChoice, pick(e.m_switchAssignChoice), "OnSwitchAssignChanged");
        add("switch action", e.m_switchActionChoice, pick(e.m_switchActionChoice), "OnSwitchActionChanged");
        add(
            "equaliser reset", e.m_equalizerPanel, [p = e.m_equalizerPanel] { resetPanel(*p); }, "OnEqualizerReset");
        // All four slots are listed. Slots 3 and 4 share window ids, so for them the sender
        // recorded by the probe is what tells one control from the other.
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string slot = " slot " + std::to_string(k + 1);
            add("source" + slot, e.m_controlSourceChoices[k], pick(e.m_controlSourceChoices[k]),
                "OnControlSourceChanged");
            add("target" + slot, e.m_controlOptionChoices[k], pick(e.m_controlOptionChoices[k]),
                "OnControlOptionChanged");
            add("min" + slot, e.m_controlMinSpins[k], spin(e.m_controlMinSpins[k]), "OnControlMinChanged");
            add("max" + slot, e.m_controlMaxSpins[k], spin(e.m_controlMaxSpins[k]), "OnControlMaxChanged");
        }
        add(
            "external control switch", e.m_externalControlPanel,
            [p = e.m_externalControlPanel] { switchPanel(*p, !p->IsOn()); }, "OnExternalControlSwitched");
        add("show in graph", e.m_showInGraphToggle, toggle(e.m_showInGraphToggle), "OnShowInGraphToggled");
        add("bypass", e.m_bypassToggle, toggle(e.m_bypassToggle), "OnBypassToggled");
        add("scale Q", e.m_scaleQToggle, toggle(e.m_scaleQToggle), "OnScaleQWithGainToggled");
        add("mute 1", e.m_mute1Toggle, toggle(e.m_mute1Toggle), "OnMute1Toggled");
        add("mute 2", e.m_mute2Toggle, toggle(e.m_mute2Toggle), "OnMute2Toggled");
        return all;
    }

    std::vector<Heard> heard;
};

TEST_F(ZorbConnectionsTest, EveryControlReachesItsHandlerOnce) {
    Emulated270 pedal(16);
    construct(&pedal.device(), Editor::kWindowId);
    listen();
    const std::vector<Pair> all = pairs();
    // Ten bands with 4 controls make 40, four slots with 4 make 16, and 31 controls stand alone:
    // 87 in all. A connection added to pairs must raise this number.
    ASSERT_EQ(all.size(), 87u);
    for (const Pair& pair : all) {
        SCOPED_TRACE(pair.what);
        // A control that was never created stops the test here, before its raising function would
        // dereference it.
        ASSERT_NE(pair.control, nullptr);
        heard.clear();
        pair.raise();
        // Zero means that the event was not connected, two that it was connected twice or passed
        // on to a second handler. It must stop the test, because the next lines read the first
        // entry.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].handler, pair.handler);
        EXPECT_EQ(heard[0].sender, pair.control);
    }
}

// The graph's point events: caught whatever the graph's id, each once.
TEST_F(ZorbConnectionsTest, GraphPointEventsAreCaughtWhateverTheGraphsId) {
    construct(nullptr);
    listen();
    const std::vector<std::pair<wxEventType, std::string>> events{
        {wxEVT_GRAPH_POINT_MOVED, "OnGraphPointMoved"},
        {wxEVT_GRAPH_POINT_PRESSED, "OnGraphPointPressed"},
        {wxEVT_GRAPH_POINT_RELEASED, "OnGraphPointReleased"},
        {wxEVT_GRAPH_POINT_ALT_DRAG, "OnGraphPointAltDrag"},
    };
    // The first id is the graph's own and the other two are set on it afterwards. A connection
    // bound to the original id would pass the first round and fail the next two.
    for (const int id : {static_cast<int>(editor->m_responseGraph->GetId()), 31999, 27015}) {
        editor->m_responseGraph->SetId(id);
        for (const auto& [type, handler] : events) {
            SCOPED_TRACE(handler + " with graph id " + std::to_string(id));
            heard.clear();
            raisePointEvent(*editor->m_responseGraph, type, 3);
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].handler, handler);
        }
    }
}

// With the real handlers: slots 3 and 4 share their window ids, and each
// control's event acts once, on its own slot.
TEST_F(ZorbConnectionsTest, SharedSlotIdsActOnceOnTheSendersSlot) {
    Emulated270 pedal(16);
    construct(&pedal.device());
    pedal.transport().clearRecord();

    // Index 3 is slot 4. Its report carries parameter 86, and slot 3 must stay at 0; the same
    // choice made on slot 3 below goes out as 85 and must leave slot 4 at 2. Checking both
    // directions rules out a handler that settles on one of the two by window id.
    choose(*editor->m_controlSource[3], 2);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), std::vector<sim::Report>{testing::outReport({0x70, 86, 0, 2})});
    EXPECT_EQ(editor->Params().extSource(3), 2);
    EXPECT_EQ(editor->Params().extSource(2), 0);
    pedal.transport().clearRecord();

    choose(*editor->m_controlSource[2], 1);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), std::vector<sim::Report>{testing::outReport({0x70, 85, 0, 1})});
    EXPECT_EQ(editor->Params().extSource(2), 1);
    EXPECT_EQ(editor->Params().extSource(3), 2);
    pedal.transport().clearRecord();

    // The max spin of slot 4 on a raw target (the stored target, row 0).
    editor->m_controlOption[3]->SetSelection(0);
    // The record was cleared before the target row was selected, and just one report is expected,
    // so selecting the row in code must send nothing by itself. Slot 4's maximum goes out as
    // parameter 98.
    spinTo(*editor->m_controlMax[3], 77);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), std::vector<sim::Report>{testing::outReport({0x70, 98, 0, 77})});
    EXPECT_EQ(editor->Params().extMax(3), 77);
    EXPECT_EQ(editor->Params().extMax(2), 0);
}

// A control without a list of its own family (a window the handler does not
// know) counts as slot 1.
TEST_F(ZorbConnectionsTest, AnExternalControlEventFromAnUnknownWindowActsOnSlot1) {
    construct(nullptr);
    editor->m_controlSource[0]->SetSelection(2);
    wxCommandEvent event(wxEVT_CUSTOM_CHOICE_CHANGED, zorb::kControlSourceIds[0]);
    event.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(editor->Params().extSource(0), 2);
}

// A spin's event type raised as a plain command event still reaches the
// spin's handler, with the spin's value.
TEST_F(ZorbConnectionsTest, ASpinEventWithoutItsClassStillReachesItsHandler) {
    construct(nullptr);
    editor->m_gateThresholdSpin->SetValue(-70);
    raiseControlEvent(*editor->m_gateThresholdSpin, wxEVT_CUSTOM_SPIN_CHANGED, 0);
    EXPECT_EQ(editor->Params().gateThreshold(), 30);
}

}  // namespace
}  // namespace orvel::test
