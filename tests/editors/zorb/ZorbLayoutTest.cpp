// The equaliser editor's page: every window in creation order against one
// table (ids, classes, parents, sizes, colours, labels, tips, ranges, units,
// start values), as the page is made and as the constructor leaves it; the
// kept members and lists; how each group places its items; the frame with
// and without the hub header; the rows' shared heights and the page's
// minimum; the spins' texts and the sliders' settings.

#include "ZorbLayoutRows.h"
#include "ZorbTestRig.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using namespace orvel::zorb;
using namespace orvel::test::zorbrows;
using Rows = std::vector<ExpectedWindow>;

// What the page shows right after CreateControls, or once the constructor
// has set the band spins and the channel toggles.
enum class Stage { made, constructed };

// Where the constructor leaves the ten frequency spins, in band order; equalizerRows picks from it
// by band index. As the page is made, the same spins stand at 20000 instead.
const std::array<int, 10> kStartFrequencies{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

// The text a frequency spin draws: whole hertz, a space and the unit, so 250 gives "250 Hz". The
// rows compare drawn text as well as value, so both have to come from the same number.
wxString hertz(int value) { return wxString::Format("%d Hz", value); }

// Adds a group's rows at the end and keeps their order. The order matters because the table is
// read as creation order.
void append(Rows& rows, const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); }

// The panel's title does two jobs here: it is the label expected on the panel and the parent name
// expected on what sits in it. A changed title therefore has to change in both places, which the
// one constant sees to. The other group makers work the same way.
Rows masterRows() {
    const wxString p = "Master Volume & Trim";
    Rows rows{panel(kMasterPanelId, p, false, false, "Master Controls")};
    // The value texts are those set at creation, compared letter for letter, so the middle one has
    // no plus sign. They differ from what a knob move writes later, such as "0.0 dB" at 127.
    const struct {
        int id;
        const char* shownCaption;  // after its wrap
        const char* value;
    } columns[] = {
        {kOutputVolumeId, "Output\nVolume", "+0dB"},
        {kInput1TrimId, "Input 1\nTrim", "0dB"},
        {kInput2TrimId, "Input 2\nTrim", "+0dB"},
    };
    // Three windows per column, in the order the page creates them: knob, caption, value label.
    // With the panel's own row that makes ten rows for this group.
    for (const auto& c : columns) {
        rows.push_back(knob(c.id, p));
        rows.push_back(caption(p, c.shownCaption, "127"));
        rows.push_back(statusLabel(p, c.value, {60, 20}));
    }
    return rows;
}

// toggle() already fills in the start value 0 and the colours, so these rows give just id, size
// and label. The rows are the same for both stages, so the constructor must leave the three
// toggles up.
Rows limiterRows() {
    const wxString p = "Limter";
    return {
        panel(kLimiterPanelId, p, false, false),
        toggle(kLimiterEnableId, p, {85, 22}, "Enable"),
        toggle(kLimiterLookAheadId, p, {85, 22}, "Look-Ahead"),
        toggle(kLimiterLinkId, p, {85, 22}, "Link Channels"),
    };
}

// The threshold spin starts at the top of its range, -25 of -100 to -25, and draws no decimals.
// The constructor is expected to leave it there, as this maker takes no stage.
Rows noiseGateRows() {
    const wxString p = "Noise Gate";
    return {
        panel(kNoiseGatePanelId, p, false, false, "Master Controls"),
        choice(kGateModeId, p, {85, 22}),
        caption(p, "Threshold", "127"),
        spin(kGateThresholdId, p, {85, 22}, -100, -25, -25, "-25 dB"),
        caption(p, "Gate Source", "127"),
        choice(kGateSourceId, p, {85, 22}),
    };
}

// The two invert toggles come before the two mute toggles, the same order in which the group's
// sizer shows them as two rows of two.
Rows routingRows() {
    const wxString p = "I/O Routing";
    return {
        panel(kRoutingPanelId, p, false, false, "Routing"),
        choice(kRoutingId, p, {120, 40}),
        caption(p, "Invert Channel Phase"),
        toggle(kInvertPhase1Id, p, {60, 25}, "Channel 1"),
        toggle(kInvertPhase2Id, p, {60, 25}, "Channel 2"),
        toggle(kMute1Id, p, {60, 25}, "Ch 1 Mute"),
        toggle(kMute2Id, p, {60, 25}, "Ch 2 Mute"),
    };
}

// The info icon is filled in by hand because no row maker covers its class. It has its place
// between the first caption and its choice even though it starts hidden: the table lists windows,
// shown or not.
Rows externalSwitchRows() {
    const wxString p = "External Switch";
    ExpectedWindow info;
    info.id = wxID_STATIC;
    info.className = "wxtyInfo";
    info.parent = p;
    info.size = wxSize(16, 16);
    info.foreground = wxColour(255, 255, 0);
    return {
        panel(kExternalSwitchPanelId, p, false, false, "Routing"),
        caption(p, "Switch Assign"),
        info,
        choice(kSwitchAssignId, p, {150, 25}),
        caption(p, "Switch Action"),
        choice(kSwitchActionId, p, {150, 25}),
    };
}

// The one group whose rows depend on the stage: the constructor changes the band spins and the
// channel 1 toggle, and the rest must read the same before and after. Order is graph, the column
// of toggles and choices, ten band strips, then the gain strip.
Rows equalizerRows(Stage stage) {
    const wxString p = "Equalizer";
    const bool made = stage == Stage::made;
    Rows rows{panel(kEqualizerPanelId, p, false, true)};
    ExpectedWindow graph;
    graph.id = wxID_STATIC;
    graph.className = "wxtyCustomGraph";
    // "panel" is the name wxWidgets gives a panel by default; the graph is expected to keep it.
    graph.name = "panel";
    graph.parent = p;
    graph.size = wxSize(700, 300);
    graph.foreground = kWhite;
    graph.background = kGraphFill;
    rows.push_back(graph);
    rows.push_back(toggle(kSplitId, p, {30, 44}, "Split"));
    ExpectedWindow channel1 = toggle(kEditChannel1Id, p, {80, 22}, "Channel 1");
    // The page makes both channel toggles up; the constructor then presses channel 1, so editing
    // starts on that channel. Channel 2 stays at 0 in both stages.
    channel1.value = made ? 0 : 1;
    rows.push_back(channel1);
    rows.push_back(toggle(kEditChannel2Id, p, {80, 22}, "Channel 2"));
    // Built by hand, as no maker covers a flat button. The label is left unset on purpose.
    ExpectedWindow flat;
    flat.id = kFlatId;
    flat.className = "wxtyFlatButton";
    flat.parent = p;
    flat.size = wxSize(80, 22);
    // Its caption is drawn, not kept as the window's label.
    flat.foreground = kWhite;
    flat.background = kControlFill;
    rows.push_back(flat);
    rows.push_back(caption(p, "Filter Configuration"));
    rows.push_back(choice(kFilterConfigId, p, {120, 25}));
    rows.push_back(toggle(kScaleQId, p, {120, 25}, "Scale Q With Gain"));
    rows.push_back(caption(p, "Input High Pass Filter"));
    rows.push_back(choice(kInputHighPassId, p, {120, 25}));
    // One strip per band, in creation order: number, gain spin, level slider, frequency spin, Q
    // spin. That is five windows each, plus a type choice on the first and the last strip, so the
    // loop adds 52 rows.
    for (std::size_t n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        rows.push_back(statusLabel(p, std::to_string(n + 1), {40, 17}));
        // As made, each band spin stands at the maximum of its range: 18 dB, 20000 Hz and a Q of
        // 10. The constructor moves them to 0 dB, the band's start frequency and a Q of 1.
        rows.push_back(spin(kBandGainSpinIds[n], p, {50, 21}, -18, 18, made ? 18 : 0, made ? "+18.0 dB" : "0.0 dB"));
        rows.push_back(slider(kBandSliderIds[n], p, kGroupGrey));
        // For the fourth band (n = 3) this is 20000 as made and 250 once constructed, and the text
        // follows: "20000 Hz", then "250 Hz".
        const int hz = made ? 20000 : kStartFrequencies[n];
        rows.push_back(spin(kBandFrequencySpinIds[n], p, {50, 21}, 20, 20000, hz, hertz(hz)));
        rows.push_back(spin(kBandQSpinIds[n], p, {50, 21}, 0.5, 10, made ? 10 : 1, made ? "10.0 Q" : "1.0 Q"));
        // Just the two end bands have a filter type choice; it comes last in the strip. Its
        // display mode is 1, where the page's other choices have 0.
        if (n == 0) {
            rows.push_back(choice(kBand1TypeId, p, {50, 22}, "", 1));
        } else if (n == 9) {
            rows.push_back(choice(kBand10TypeId, p, {50, 22}, "", 1));
        }
    }
    // The gain strip follows the same pattern as a band, label, spin, slider, but ends in a toggle
    // where a band has frequency and Q.
    rows.push_back(statusLabel(p, "Gain", {40, 17}));
    // The constructor leaves the output gain as the page made it.
    rows.push_back(spin(kOutputGainSpinId, p, {50, 21}, -18, 18, 18, "+18.0 dB"));
    // This slider has its own darker fill, while the band sliders take the group's grey.
    rows.push_back(slider(kOutputGainSliderId, p, kOutputSliderFill));
    rows.push_back(toggle(kShowInGraphId, p, {50, 35}, "Show In\nGraph"));
    return rows;
}

// Creation runs column by column, not slot by slot: a caption and its four controls, then the next
// caption. With the panel that is 21 rows. Slots 3 and 4 share ids, so their rows are told apart
// by position alone. This is also the one panel expected to have a switch.
Rows externalControlRows() {
    const wxString p = "External Control";
    Rows rows{panel(kExternalControlPanelId, p, true, false)};
    rows.push_back(caption(p, "Control Source"));
    for (const int id : kControlSourceIds) {
        rows.push_back(choice(id, p, {200, 22}, "Pitch Detect Input 1"));
    }
    rows.push_back(caption(p, "Control Option"));
    for (const int id : kControlOptionIds) {
        rows.push_back(choice(id, p, {180, 22}, "Pitch Detect Input 1"));
    }
    rows.push_back(caption(p, "Min"));
    // The minimum spins start at 100, the top of 0 to 100, exactly like the maximum spins.
    // Choosing a target gives them other values, for example -18 and 18 for a level.
    for (const int id : kControlMinIds) {
        rows.push_back(spin(id, p, {60, 22}, 0, 100, 100, "100"));
    }
    rows.push_back(caption(p, "Max"));
    for (const int id : kControlMaxIds) {
        rows.push_back(spin(id, p, {60, 22}, 0, 100, 100, "100"));
    }
    return rows;
}

// Takes no stage: the bypass toggle must be up both as made and after the constructor.
Rows onOffRows() {
    const wxString p = "On/Off State";
    return {
        panel(kOnOffPanelId, p, false, false),
        caption(p, "MIDI Preset Recall State"),
        toggle(kBypassId, p, {120, 25}, "Bypassed"),
    };
}

// The whole page in creation order, the scrolled window first.
Rows pageRows(Stage stage) {
    // The root row has no parent to expect. Its name is what panel() gives as the parent of each
    // group, so the two strings must stay equal.
    ExpectedWindow scrolled;
    scrolled.id = kScrolledWindowId;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = "scrolledWindow";
    Rows rows{scrolled};
    // The groups must be appended in the order the page creates them. Only the equaliser needs the
    // stage. The sum is 1 + 10 + 4 + 6 + 7 + 6 + 67 + 21 + 3 = 125 rows, and the window count in
    // the tests has to agree.
    append(rows, masterRows());
    append(rows, limiterRows());
    append(rows, noiseGateRows());
    append(rows, routingRows());
    append(rows, externalSwitchRows());
    append(rows, equalizerRows(stage));
    append(rows, externalControlRows());
    append(rows, onOffRows());
    return rows;
}

// Counts the windows below `parent` at every depth, hidden ones included, but not `parent` itself;
// callers add 1 for it. A panel with three toggles directly in it and nothing deeper gives 3.
std::size_t windowCount(const wxWindow& parent) {
    std::size_t n = 0;
    for (const wxWindow* child : parent.GetChildren()) {
        n += 1 + windowCount(*child);
    }
    return n;
}

// Offers two ways to an editor: makePageOnly stops after the controls are made, while the rig's
// construct runs the whole constructor. Both leave the result in the rig's `frame` and `editor`. A
// test that builds more than one editor calls dropFrame in between.
class ZorbLayoutTest : public ZorbRig {
protected:
    // The page alone: the class's default construction and Create, which
    // makes the controls and nothing of the constructor's later steps.
    void makePageOnly() {
        // The frame is the editor's parent and wxWidgets deletes children with their parent, so
        // destroying the frame later takes the editor along and neither is deleted by hand.
        frame = new wxFrame(nullptr, wxID_ANY, "zorb");
        editor = new TY270_Zorb_Editor();
        // ASSERT_TRUE leaves the function by a plain return when it fails, so this helper has to
        // return void.
        ASSERT_TRUE(editor->Create(frame, wxID_ANY));
        frame->Show();
    }
    // The sizer of the scrolled page, with three items: top row, equaliser, bottom row. It
    // dereferences straight away, so the page must have been made before.
    wxSizer& page() const { return *editor->m_scrolledWindow->GetSizer(); }
    // Destroy on a frame just queues it for deletion; the idle pass is what really deletes it, and
    // the editor with it. Without that pass the old editor could outlive the pedal or hub it was
    // built on.
    void dropFrame() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        // Both pointers are cleared because both objects are gone by now: the editor was deleted
        // as a child of the frame.
        frame = nullptr;
        editor = nullptr;
    }
};

// Checks the page before any of the constructor's later steps, so the band spins are expected at
// their maxima and the lists empty.
TEST_F(ZorbLayoutTest, EveryWindowAsThePageMakesIt) {
    makePageOnly();
    const Rows rows = pageRows(Stage::made);
    // describeMismatches gives an empty text when each row matches, so comparing with "" puts the
    // differences themselves into the failure message.
    EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
    // Nothing more than the table: the scrolled window and what is in it.
    EXPECT_EQ(windowCount(*editor->m_scrolledWindow) + 1, rows.size()) << dumpLayout(*editor);
    // The icon exists and has its row in the table, but it is not shown yet.
    EXPECT_FALSE(editor->m_switchInfo->IsShown());
    // The graph starts without handles; the ten band handles arrive with the constructor.
    EXPECT_EQ(editor->m_responseGraph->GetPointCount(), 0);
    // Three choices from three groups, looked at directly: no items, and -1 for no selection.
    for (const wxtyCustomChoice* c : {editor->m_gateModeChoice, editor->m_routingChoice, editor->m_band10TypeChoice}) {
        EXPECT_TRUE(c->GetStrings().empty());
        EXPECT_EQ(c->GetSelection(), -1);
    }
}

// The same table must hold for both firmware versions, so a difference in layout between them
// fails here under the version's name.
TEST_F(ZorbLayoutTest, EveryWindowAsTheConstructorLeavesIt) {
    const struct {
        const char* name;
        int minor;
    } cases[] = {{"firmware 1.15", 15}, {"firmware 1.16", 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Emulated270 pedal(c.minor);
        construct(&pedal.device());
        const Rows rows = pageRows(Stage::constructed);
        EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
        EXPECT_EQ(windowCount(*editor->m_scrolledWindow) + 1, rows.size());
        EXPECT_FALSE(editor->m_switchInfo->IsShown());
        // One handle per band, where the page as made has none.
        EXPECT_EQ(editor->m_responseGraph->GetPointCount(), 10);
        // The pedal ends with this pass of the loop, and the editor was constructed on its device.
        // So the editor is closed and its frame deleted first, while the pedal still exists.
        editor->CloseKit();
        dropFrame();
    }
}

// An id check finds a member that points at the wrong control, but not two members mixed up under
// one id. The second case needs the pointer comparisons further down.
TEST_F(ZorbLayoutTest, EveryMemberAndListPointsAtItsWindow) {
    construct(nullptr);
    const TY270_Zorb_Editor& e = *editor;
    const std::pair<const wxWindow*, int> single[] = {
        {e.m_scrolledWindow, kScrolledWindowId},
        {e.m_masterPanel, kMasterPanelId},
        {e.m_outputVolumeKnob, kOutputVolumeId},
        {e.m_outputVolumeValue, wxID_STATIC},
        {e.m_input1TrimKnob, kInput1TrimId},
        {e.m_input1TrimValue, wxID_STATIC},
        {e.m_input2TrimKnob, kInput2TrimId},
        {e.m_input2TrimValue, wxID_STATIC},
        {e.m_limiterPanel, kLimiterPanelId},
        {e.m_limiterEnableToggle, kLimiterEnableId},
        {e.m_limiterLookAheadToggle, kLimiterLookAheadId},
        {e.m_limiterLinkToggle, kLimiterLinkId},
        {e.m_noiseGatePanel, kNoiseGatePanelId},
        {e.m_gateModeChoice, kGateModeId},
        {e.m_gateThresholdSpin, kGateThresholdId},
        {e.m_gateSourceChoice, kGateSourceId},
        {e.m_routingPanel, kRoutingPanelId},
        {e.m_routingChoice, kRoutingId},
        {e.m_invertPhase1Toggle, kInvertPhase1Id},
        {e.m_invertPhase2Toggle, kInvertPhase2Id},
        {e.m_mute1Toggle, kMute1Id},
        {e.m_mute2Toggle, kMute2Id},
        {e.m_externalSwitchPanel, kExternalSwitchPanelId},
        {e.m_switchInfo, wxID_STATIC},
        {e.m_switchAssignChoice, kSwitchAssignId},
        {e.m_switchActionChoice, kSwitchActionId},
        {e.m_equalizerPanel, kEqualizerPanelId},
        {e.m_responseGraph, wxID_STATIC},
        {e.m_splitToggle, kSplitId},
        {e.m_editChannel1Toggle, kEditChannel1Id},
        {e.m_editChannel2Toggle, kEditChannel2Id},
        {e.m_flatButton, kFlatId},
        {e.m_filterConfigChoice, kFilterConfigId},
        {e.m_scaleQToggle, kScaleQId},
        {e.m_inputHighPassChoice, kInputHighPassId},
        {e.m_band1TypeChoice, kBand1TypeId},
        {e.m_band10TypeChoice, kBand10TypeId},
        {e.m_outputGainSpin, kOutputGainSpinId},
        {e.m_outputGainSlider, kOutputGainSliderId},
        {e.m_showInGraphToggle, kShowInGraphId},
        {e.m_externalControlPanel, kExternalControlPanelId},
        {e.m_bypassToggle, kBypassId},
    };
    // Five entries have the id wxID_STATIC, so their ids cannot tell them apart. Collecting the
    // pointers shows at least that no two members hold the same window.
    std::set<const wxWindow*> seen;
    for (const auto& [window, id] : single) {
        ASSERT_NE(window, nullptr) << id;
        EXPECT_EQ(window->GetId(), id);
        // insert() gives false in `second` when the pointer is already there, so a window listed
        // under two members fails at the second one.
        EXPECT_TRUE(seen.insert(window).second) << id;
    }
    // The info icon sits in the kept assign row, after its caption.
    ASSERT_NE(e.m_switchAssignRow, nullptr);
    // The count is checked before item 1 is used, as GetItem gives null for an index beyond the
    // end.
    ASSERT_EQ(e.m_switchAssignRow->GetItemCount(), 2u);
    EXPECT_EQ(e.m_switchAssignRow->GetItem(std::size_t{1})->GetWindow(), e.m_switchInfo);

    // Each band control is kept twice, in a member array and in a list, and both must hold the
    // same pointer at the same index. at() throws if a list is too short instead of reading past
    // its end.
    for (std::size_t n = 0; n < 10; ++n) {
        SCOPED_TRACE("band " + std::to_string(n + 1));
        EXPECT_EQ(e.m_bandLabel[n]->GetLabel(), std::to_string(n + 1));
        EXPECT_EQ(e.m_bandGainSpin[n]->GetId(), kBandGainSpinIds[n]);
        EXPECT_EQ(e.m_bandSlider[n]->GetId(), kBandSliderIds[n]);
        EXPECT_EQ(e.m_bandFrequencySpin[n]->GetId(), kBandFrequencySpinIds[n]);
        EXPECT_EQ(e.m_bandQSpin[n]->GetId(), kBandQSpinIds[n]);
        EXPECT_EQ(e.m_bandLabels.at(n), e.m_bandLabel[n]);
        EXPECT_EQ(e.m_bandGainSpins.at(n), e.m_bandGainSpin[n]);
        EXPECT_EQ(e.m_bandSliders.at(n), e.m_bandSlider[n]);
        EXPECT_EQ(e.m_bandFrequencySpins.at(n), e.m_bandFrequencySpin[n]);
        EXPECT_EQ(e.m_bandQSpins.at(n), e.m_bandQSpin[n]);
        // Only the frequency spins drag in proportion to their value.
        EXPECT_TRUE(e.m_bandFrequencySpin[n]->proportionalDragStep);
        EXPECT_FALSE(e.m_bandGainSpin[n]->proportionalDragStep);
        EXPECT_FALSE(e.m_bandQSpin[n]->proportionalDragStep);
    }
    // Slots 3 and 4 share ids but are distinct controls, each in its place.
    for (std::size_t k = 0; k < 4; ++k) {
        // The id lines would still pass if slots 3 and 4 were swapped in both places. The list
        // lines then make sure that array and list at least agree on which is which.
        SCOPED_TRACE("slot " + std::to_string(k + 1));
        EXPECT_EQ(e.m_controlSource[k]->GetId(), kControlSourceIds[k]);
        EXPECT_EQ(e.m_controlOption[k]->GetId(), kControlOptionIds[k]);
        EXPECT_EQ(e.m_controlMin[k]->GetId(), kControlMinIds[k]);
        EXPECT_EQ(e.m_controlMax[k]->GetId(), kControlMaxIds[k]);
        EXPECT_EQ(e.m_controlSourceChoices.at(k), e.m_controlSource[k]);
        EXPECT_EQ(e.m_controlOptionChoices.at(k), e.m_controlOption[k]);
        EXPECT_EQ(e.m_controlMinSpins.at(k), e.m_controlMin[k]);
        EXPECT_EQ(e.m_controlMaxSpins.at(k), e.m_controlMax[k]);
    }
    // Ids are equal here, so comparing the pointers is what proves two separate controls.
    EXPECT_NE(e.m_controlSource[2], e.m_controlSource[3]);
    EXPECT_NE(e.m_controlMax[2], e.m_controlMax[3]);
    // at() above proves that there are enough entries; the exact sizes rule out extra ones.
    EXPECT_EQ(e.m_controlSourceChoices.size(), 4u);
    EXPECT_EQ(e.m_bandSliders.size(), 10u);
    EXPECT_EQ(editor->GetScrolledWindow(), e.m_scrolledWindow);
}

TEST_F(ZorbLayoutTest, FrameHoldsTheScrolledWindowAndTheHubHeaderAboveIt) {
    // Shared by both cases: whatever sits above it, the scrolled window keeps its parent, style,
    // scroll step and minimum.
    auto checkScrolled = [](const TY270_Zorb_Editor& e) {
        EXPECT_EQ(e.m_scrolledWindow->GetParent(), &e);
        // The mask keeps the two scroll bits and the border bits, so other style flags can change
        // without failing this check.
        EXPECT_EQ(e.m_scrolledWindow->GetWindowStyleFlag() & (wxHSCROLL | wxVSCROLL | wxBORDER_MASK),
                  wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
        int x = 0;
        int y = 0;
        e.m_scrolledWindow->GetScrollPixelsPerUnit(&x, &y);
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 10);
        EXPECT_EQ(e.m_scrolledWindow->GetMinSize(), wxSize(800, 1200));
    };
    {
        SCOPED_TRACE("pedal");
        Emulated270 pedal(16);
        construct(&pedal.device());
        auto* grid = dynamic_cast<wxFlexGridSizer*>(editor->GetSizer());
        ASSERT_NE(grid, nullptr);
        // The grid has two rows even with no header; then the second stays empty and the scrolled
        // window is item 0.
        EXPECT_EQ(grid->GetRows(), 2);
        EXPECT_EQ(grid->GetCols(), 1);
        EXPECT_EQ(grid->GetVGap(), 0);
        EXPECT_EQ(grid->GetHGap(), 0);
        ASSERT_EQ(grid->GetItemCount(), 1u);
        // The index is spelled as std::size_t because GetItem also has overloads that take a
        // window or a sizer pointer, and a bare 0 would fit those too.
        wxSizerItem* item = grid->GetItem(std::size_t{0});
        EXPECT_EQ(item->GetWindow(), editor->m_scrolledWindow);
        EXPECT_EQ(item->GetFlag(), wxEXPAND | wxALL);
        EXPECT_EQ(item->GetBorder(), 5);
        EXPECT_EQ(item->GetProportion(), 0);
        // With no header the scrolled window sits in row 0, so that row grows. In the hub case
        // below it moves to row 1, and the growable row has to move with it.
        EXPECT_TRUE(grid->IsRowGrowable(0));
        EXPECT_TRUE(grid->IsColGrowable(0));
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
        checkScrolled(*editor);
        // Closed and deleted inside the block, before the pedal declared in it goes away. The hub
        // case does the same for its scene.
        editor->CloseKit();
        dropFrame();
    }
    {
        SCOPED_TRACE("hub");
        HubScene scene(kZorbModel, 2, 3, kZorbBlockSize);
        construct(&scene.hub.hub(), TY270_Zorb_Editor::kWindowId, [&](TY270_Zorb_Editor& e) { scene.bind(e); });
        auto* grid = dynamic_cast<wxFlexGridSizer*>(editor->GetSizer());
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetItemCount(), 2u);
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        EXPECT_EQ(grid->GetItem(std::size_t{0})->GetWindow(), static_cast<wxWindow*>(editor->GetHubHeader()));
        EXPECT_EQ(grid->GetItem(std::size_t{1})->GetWindow(), editor->m_scrolledWindow);
        EXPECT_EQ(grid->GetItem(std::size_t{1})->GetBorder(), 5);
        // Only the scrolled window's row takes the free height.
        EXPECT_FALSE(grid->IsRowGrowable(0));
        EXPECT_TRUE(grid->IsRowGrowable(1));
        checkScrolled(*editor);
        editor->CloseKit();
        dropFrame();
    }
}

TEST_F(ZorbLayoutTest, TopRowEqualizerAndBottomRowSitAsThePageSays) {
    construct(nullptr);
    // Item 1 is the equaliser, so the table below lists just items 0 and 2 and the equaliser is
    // checked after the loop.
    ASSERT_EQ(page().GetItemCount(), 3u);
    const struct {
        std::size_t item;
        std::vector<int> panels;  // empty: the item is the equaliser itself
    } rows[] = {
        {0, {kMasterPanelId, kLimiterPanelId, kNoiseGatePanelId, kRoutingPanelId, kExternalSwitchPanelId}},
        {2, {kExternalControlPanelId, kOnOffPanelId}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        wxSizerItem* item = page().GetItem(r.item);
        // Fatal on purpose: an item that holds a window has no sizer to look into.
        ASSERT_TRUE(item->IsSizer());
        auto* box = dynamic_cast<wxBoxSizer*>(item->GetSizer());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetOrientation(), wxHORIZONTAL);
        EXPECT_EQ(item->GetFlag(), wxALL);
        EXPECT_EQ(item->GetBorder(), 0);
        EXPECT_EQ(item->GetProportion(), 0);
        ASSERT_EQ(box->GetItemCount(), r.panels.size());
        // A set keeps equal heights once, so a single entry at the end means that all panels of
        // the row are equally tall. With wxEXPAND in a horizontal box the stretch goes downwards.
        std::set<int> heights;
        for (std::size_t g = 0; g < r.panels.size(); ++g) {
            wxSizerItem* placed = box->GetItem(g);
            ASSERT_NE(placed->GetWindow(), nullptr);
            EXPECT_EQ(placed->GetWindow()->GetId(), r.panels[g]);
            EXPECT_EQ(placed->GetFlag(), wxEXPAND | wxALL);
            EXPECT_EQ(placed->GetBorder(), 0);
            EXPECT_EQ(placed->GetProportion(), 0);
            heights.insert(placed->GetWindow()->GetSize().y);
        }
        // Stretched to the tallest of the row.
        EXPECT_EQ(heights.size(), 1u);
    }
    // The equaliser keeps its own width, straight in the page.
    wxSizerItem* eq = page().GetItem(std::size_t{1});
    EXPECT_EQ(eq->GetWindow(), editor->m_equalizerPanel);
    // No wxEXPAND here, unlike the panels in the two rows. That is why the width can be compared
    // with the panel's own best width below.
    EXPECT_EQ(eq->GetFlag(), wxALL);
    EXPECT_EQ(eq->GetBorder(), 0);
    EXPECT_EQ(editor->m_equalizerPanel->GetSize().x, editor->m_equalizerPanel->GetBestSize().x);
}

TEST_F(ZorbLayoutTest, TheEditorAsksForTheScrolledMinimumAndGivesItTheRest) {
    // Built without a device, so there is no hub header to add to the height. The border of 5
    // counts on both sides: 800 + 2 x 5 = 810 and 1200 + 2 x 5 = 1210.
    construct(nullptr);
    // Fitted to its sizer: the page's 800 x 1200 and the frame's border.
    EXPECT_EQ(editor->GetMinSize(), wxSize(810, 1210));
    EXPECT_EQ(editor->GetSizer()->CalcMin(), wxSize(810, 1210));
    // The groups fit inside that minimum; with less room it scrolls.
    const wxSize content = editor->m_scrolledWindow->GetSizer()->CalcMin();
    // A group that grows past 800 x 1200 fails here, which tells a maintainer that the scrolled
    // window's minimum no longer holds the page.
    EXPECT_LE(content.x, 800);
    EXPECT_LE(content.y, 1200);
    // Beyond the minimum the scrolled window takes all the room.
    editor->SetSize(1500, 1600);
    // Places the items at once, so the sizes read next do not depend on a size event having been
    // handled.
    editor->Layout();
    // 1500 - 2 x 5 = 1490 and 1600 - 2 x 5 = 1590: the border stays and the window takes the rest.
    EXPECT_EQ(editor->m_scrolledWindow->GetSize(), wxSize(1490, 1590));
}

TEST_F(ZorbLayoutTest, SpinsShowTheirUnitsAndDecimals) {
    construct(nullptr);
    wxtyCustomSpin& level = *editor->m_bandGainSpin[0];
    wxtyCustomSpin& output = *editor->m_outputGainSpin;
    // Gains show a plus sign above zero and none at zero itself. Gains and Q have one decimal,
    // frequency and threshold none.
    const struct {
        wxtyCustomSpin* spin;
        double value;
        const char* shown;
    } cases[] = {
        {&level, 0.2, "+0.2 dB"},
        {&level, 0, "0.0 dB"},
        {&level, -0.2, "-0.2 dB"},
        {&output, -18, "-18.0 dB"},
        {editor->m_bandFrequencySpin[3], 1000, "1000 Hz"},
        {editor->m_bandQSpin[9], 0.7, "0.7 Q"},
        {editor->m_gateThresholdSpin, -60, "-60 dB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        c.spin->SetValue(c.value);
        EXPECT_EQ(c.spin->GetDisplayText(), c.shown);
    }
    // One arrow key: a step of the spin's increment.
    const struct {
        wxtyCustomSpin* spin;
        double from;
        double to;
    } steps[] = {
        {editor->m_gateThresholdSpin, -60, -59},
        {&level, 0, 0.2},
        {&output, 0, 0.2},
        {editor->m_bandFrequencySpin[0], 100, 101},
        {editor->m_bandQSpin[0], 1, 1.1},
        {editor->m_controlMax[3], 50, 51},
    };
    // Goes through the key handling and not through SetValue, so it is the increment that gets
    // tested: 0.2 for gains, 0.1 for Q, 1 for the others.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.spin->GetId());
        s.spin->SetValue(s.from);
        sendKey(*s.spin, WXK_UP);
        // Compared with a tolerance because steps such as 0.1 and 0.2 have no exact binary value.
        EXPECT_NEAR(s.spin->GetValue(), s.to, 1e-9);
    }
    // The threshold stays within -100 ... -25 dB.
    wxtyCustomSpin& threshold = *editor->m_gateThresholdSpin;
    threshold.SetValue(-10);
    // A value outside the range is moved to the nearer end, not refused: -10 becomes -25, and -140
    // becomes -100.
    EXPECT_EQ(threshold.GetValue(), -25);
    threshold.SetValue(-140);
    EXPECT_EQ(threshold.GetValue(), -100);
}

TEST_F(ZorbLayoutTest, SlidersAreVerticalOverNinetyStepsEachWay) {
    // The page alone is enough, as range, style and colours are already set when the controls are
    // made.
    makePageOnly();
    // Copied into a vector so that the output gain slider can join the ten band sliders in one
    // loop.
    std::vector<wxtyCustomEQ*> sliders(editor->m_bandSlider.begin(), editor->m_bandSlider.end());
    sliders.push_back(editor->m_outputGainSlider);
    for (wxtyCustomEQ* slider : sliders) {
        SCOPED_TRACE(slider->GetId());
        EXPECT_EQ(slider->GetValue(), 0);
        // wxSL_INVERSE swaps the ends of a slider, so on a vertical one the maximum is at the top
        // and pushing up means louder.
        EXPECT_EQ(slider->GetWindowStyleFlag() & (wxSL_VERTICAL | wxSL_INVERSE), wxSL_VERTICAL | wxSL_INVERSE);
        slider->SetValue(500);
        // 500 is held at 90. One step is 0.2 dB, so 90 steps are the 18 dB that the gain spins
        // reach.
        EXPECT_EQ(slider->GetValue(), 90);
        slider->SetValue(-500);
        EXPECT_EQ(slider->GetValue(), -90);
    }
    // Drawn on the group's grey, the output gain's a shade darker.
    EXPECT_EQ(editor->m_bandSlider[4]->GetBackgroundColour(), kGroupGrey);
    EXPECT_EQ(editor->m_outputGainSlider->GetBackgroundColour(), kOutputSliderFill);
}

// The panel's switch takes its sixteen controls with it (captions stay as
// they are: the panel leaves static texts alone).
TEST_F(ZorbLayoutTest, SwitchingExternalControlOffDisablesItsControlsAndOnEnablesThem) {
    construct(nullptr);
    wxtyCustomPanel& panel = *editor->m_externalControlPanel;
    EXPECT_TRUE(panel.HasSwitch());
    std::vector<wxWindow*> controls;
    // Four controls from each of four slots give the sixteen. Taken by pointer and not by id,
    // since slots 3 and 4 share theirs.
    for (std::size_t k = 0; k < 4; ++k) {
        controls.insert(controls.end(), {editor->m_controlSource[k], editor->m_controlOption[k],
                                         editor->m_controlMin[k], editor->m_controlMax[k]});
    }
    // Off comes first, so that the second pass proves the switch really enables the controls again
    // and does not just find them enabled.
    for (const bool on : {false, true}) {
        switchPanel(panel, on);
        for (const wxWindow* w : controls) {
            EXPECT_EQ(w->IsEnabled(), on) << w->GetId();
        }
    }
}

// Each group's sizer from its top spacer down: (proportion, flags, border),
// spacers by size, windows by class, id (from the panel's) and label ("/"
// for a line break; the flat button draws its caption).
TEST_F(ZorbLayoutTest, EachGroupPlacesItsItemsAsThePartsSay) {
    Emulated270 pedal(16);
    construct(&pedal.device());
    // The outlines are compared character by character. An item without a label ends in a blank,
    // so an editor that strips trailing spaces breaks the test. Two spaces of indent mark one
    // level, and the text starts right after the opening bracket because a line break there would
    // count.
    const struct {
        int panelId;
        const char* outline;
    } groups[] = {
        {kMasterPanelId, R"((0, ALL|CH, 5) spacer 5x8
(0, ALL|CH, 5) row
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 1 
    (0, ALL|CH, 0) wxStaticText static Output/Volume
    (0, ALL|CH, 0) wxtyStatusLabel static +0dB
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 2 
    (0, ALL|CH, 0) wxStaticText static Input 1/Trim
    (0, ALL|CH, 0) wxtyStatusLabel static 0dB
    (0, ALL|CH, 2) spacer 5x0
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 3 
    (0, ALL|CH, 0) wxStaticText static Input 2/Trim
    (0, ALL|CH, 0) wxtyStatusLabel static +0dB
)"},
        {kLimiterPanelId, R"((0, ALL|CH, 5) spacer 5x8
(0, ALL|CH, 5) column
  (0, ALL|CH, 2) wxtyCustomToggle 1 Enable
  (0, ALL|CH, 2) wxtyCustomToggle 2 Look-Ahead
  (0, ALL|CH, 2) wxtyCustomToggle 3 Link Channels
)"},
        {kNoiseGatePanelId, R"((0, ALL|CH, 5) spacer 5x8
(0, ALL|CH, 5) column
  (0, ALL|CH, 2) wxtyCustomChoice 1 
  (0, ALL, 2) wxStaticText static Threshold
  (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomSpin 2 
  (0, ALL, 2) wxStaticText static Gate Source
  (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomChoice 3 
)"},
        {kRoutingPanelId, R"((0, ALL|CH, 5) spacer 5x8
(0, LEFT|RIGHT|TOP|CH, 5) column
  (0, LEFT|RIGHT|TOP|CH, 2) wxtyCustomChoice 3 
  (0, LEFT|RIGHT|TOP, 2) wxStaticText static Invert Channel Phase
  (0, LEFT|RIGHT|TOP|CH, 0) row
    (0, LEFT|RIGHT|TOP|CV, 2) wxtyCustomToggle 16 Channel 1
    (0, LEFT|RIGHT|TOP|CV, 2) wxtyCustomToggle 17 Channel 2
  (0, LEFT|RIGHT|BOTTOM|CH, 0) row
    (0, LEFT|RIGHT|BOTTOM|CV, 2) wxtyCustomToggle 24 Ch 1 Mute
    (0, LEFT|RIGHT|BOTTOM|CV, 2) wxtyCustomToggle 25 Ch 2 Mute
)"},
        {kExternalSwitchPanelId, R"((0, ALL|CH, 5) spacer 5x8
(0, ALL|CH, 5) column
  (0, ALL, 0) row
    (0, ALL|CV, 2) wxStaticText static Switch Assign
    (0, LEFT|RIGHT|CV, 2) wxtyInfo static 
  (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomChoice -1 
  (0, ALL, 2) wxStaticText static Switch Action
  (0, LEFT|RIGHT|CH, 2) wxtyCustomChoice 2 
)"},
        {kEqualizerPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, LEFT|RIGHT|TOP|CH, 5) wxtyCustomGraph static 
(0, ALL|CH, 5) row
  (0, ALL, 0) column
    (0, ALL|CH, 0) row
      (0, ALL|CV, 5) spacer 3x5
      (0, ALL|CV, 5) wxtyCustomToggle 1 Split
      (0, ALL|CV, 0) column
        (0, TOP|BOTTOM|CH, 2) wxtyCustomToggle 2 Channel 1
        (0, TOP|BOTTOM|CH, 2) wxtyCustomToggle 3 Channel 2
      (0, ALL|CV, 5) spacer 3x5
    (0, ALL|CH, 2) wxtyFlatButton 4 
    (0, ALL|CH, 0) row
      (0, ALL|CV, 2) wxStaticText static Filter Configuration
    (0, LEFT|RIGHT|TOP|CH, 2) wxtyCustomChoice 5 
    (0, LEFT|RIGHT|TOP|CH, 2) wxtyCustomToggle 60 Scale Q With Gain
    (0, ALL|CH, 2) wxStaticText static Input High Pass Filter
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomChoice -1 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 1
    (0, ALL|CH, 0) wxtyCustomSpin 46 
    (0, ALL|CH, 0) wxtyCustomEQ 6 
    (0, ALL|CH, 0) wxtyCustomSpin 7 
    (0, ALL|CH, 0) wxtyCustomSpin 8 
    (0, ALL|CH, 0) wxtyCustomChoice 9 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 2
    (0, ALL|CH, 0) wxtyCustomSpin 47 
    (0, ALL|CH, 0) wxtyCustomEQ 10 
    (0, ALL|CH, 0) wxtyCustomSpin 11 
    (0, ALL|CH, 0) wxtyCustomSpin 12 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 3
    (0, ALL|CH, 0) wxtyCustomSpin 48 
    (0, ALL|CH, 0) wxtyCustomEQ 13 
    (0, ALL|CH, 0) wxtyCustomSpin 14 
    (0, ALL|CH, 0) wxtyCustomSpin 15 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 4
    (0, ALL|CH, 0) wxtyCustomSpin 49 
    (0, ALL|CH, 0) wxtyCustomEQ 16 
    (0, ALL|CH, 0) wxtyCustomSpin 17 
    (0, ALL|CH, 0) wxtyCustomSpin 18 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 5
    (0, ALL|CH, 0) wxtyCustomSpin 50 
    (0, ALL|CH, 0) wxtyCustomEQ 19 
    (0, ALL|CH, 0) wxtyCustomSpin 20 
    (0, ALL|CH, 0) wxtyCustomSpin 21 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 6
    (0, ALL|CH, 0) wxtyCustomSpin 51 
    (0, ALL|CH, 0) wxtyCustomEQ 22 
    (0, ALL|CH, 0) wxtyCustomSpin 23 
    (0, ALL|CH, 0) wxtyCustomSpin 24 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 7
    (0, ALL|CH, 0) wxtyCustomSpin 52 
    (0, ALL|CH, 0) wxtyCustomEQ 25 
    (0, ALL|CH, 0) wxtyCustomSpin 26 
    (0, ALL|CH, 0) wxtyCustomSpin 27 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 8
    (0, ALL|CH, 0) wxtyCustomSpin 53 
    (0, ALL|CH, 0) wxtyCustomEQ 28 
    (0, ALL|CH, 0) wxtyCustomSpin 29 
    (0, ALL|CH, 0) wxtyCustomSpin 30 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 9
    (0, ALL|CH, 0) wxtyCustomSpin 54 
    (0, ALL|CH, 0) wxtyCustomEQ 31 
    (0, ALL|CH, 0) wxtyCustomSpin 32 
    (0, ALL|CH, 0) wxtyCustomSpin 33 
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static 10
    (0, ALL|CH, 0) wxtyCustomSpin 55 
    (0, ALL|CH, 0) wxtyCustomEQ 34 
    (0, ALL|CH, 0) wxtyCustomSpin 35 
    (0, ALL|CH, 0) wxtyCustomSpin 36 
    (0, ALL|CH, 0) wxtyCustomChoice 37 
  (0, ALL|CV, 2) spacer 5x2
  (0, ALL, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyStatusLabel static Gain
    (0, ALL|CH, 0) wxtyCustomSpin 39 
    (0, ALL|CH, 0) wxtyCustomEQ 38 
    (0, TOP|BOTTOM|CH, 2) wxtyCustomToggle 45 Show In/Graph
)"},
        {kExternalControlPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Control Source
    (0, ALL|CH, 1) wxtyCustomChoice 1 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 2 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 3 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 3 Pitch Detect Input 1
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Control Option
    (0, ALL|CH, 1) wxtyCustomChoice 4 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 5 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 6 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 6 Pitch Detect Input 1
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Min
    (0, ALL|CH, 1) wxtyCustomSpin 7 
    (0, ALL|CH, 1) wxtyCustomSpin 8 
    (0, ALL|CH, 1) wxtyCustomSpin 9 
    (0, ALL|CH, 1) wxtyCustomSpin 9 
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Max
    (0, ALL|CH, 1) wxtyCustomSpin 10 
    (0, ALL|CH, 1) wxtyCustomSpin 11 
    (0, ALL|CH, 1) wxtyCustomSpin 12 
    (0, ALL|CH, 1) wxtyCustomSpin 12 
)"},
        {kOnOffPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) column
  (0, ALL, 2) wxStaticText static MIDI Preset Recall State
  (0, LEFT|RIGHT|BOTTOM, 2) wxtyCustomToggle 1 Bypassed
)"},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.panelId);
        // Looks the panel up by id anywhere below the editor, so the check does not depend on the
        // row it is placed in.
        wxWindow* panel = editor->FindWindow(g.panelId);
        ASSERT_NE(panel, nullptr);
        // The panel's id is passed as the base that item ids are counted from. So "-1" in an
        // outline is the id just before the panel's, and "60" the one sixty after it.
        EXPECT_EQ(sizerOutline(*panel->GetSizer(), g.panelId), g.outline);
    }
}

}  // namespace
}  // namespace orvel::test
