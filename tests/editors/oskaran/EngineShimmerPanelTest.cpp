// The Shimmer engine panel: its layout and colours, the interval choice whose
// row is the byte (a byte past the rows shows "+Octave"), the knobs' off
// state, the two engine values it has no control for, and a change reaching
// the block and the pedal directly, behind the hub and offline; a copy of
// engine A onto engine B, both on Shimmer.

#include "EnginePanelChecks.h"
#include "OskaranTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Shimmer_Controls.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::captionRow;
using orvel::test::choose;
using orvel::test::ExpectedWindow;
using orvel::test::kEngineAColour;
using orvel::test::kEngineBColour;
using orvel::test::knobRow;
using orvel::test::kOskaranBlockSize;
using orvel::test::selectedText;
using orvel::test::turn;
using orvel::test::unwrapped;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;
using ShimmerPanel = Engine_Shimmer_Controls;

// The engine number this test writes into block bytes 0 and 22 and then expects back from
// GetBuiltEngine for both flags.
constexpr int kShimmer = 7;
// Where engine value 1 of each engine sits in the block.
constexpr std::size_t kValueOffset[2] = {13, 35};

// The index in this list is the byte the panel takes and gives back: 27 rows, bytes 0 to 26, with
// "+Octave" at 25 and no row for unison between 12 and 13. The strings are compared literally with
// the panel's, the spelling of row 4 included, so a relabelled or reordered row has to change here
// as well.
const std::vector<wxString> kIntervals = {
    "-Octave",      "-Major 7th", "-Minor 7th", "-Major 6th", "-Miinor 6th",  "-Perfect 5th", "-Tritone",
    "-Perfect 4th", "-Major 3rd", "-Minor 3rd", "-Major 2nd", "-Minor 2nd",   "-10 cents",    "+10 cents",
    "+Minor 2nd",   "+Major 2nd", "+Minor 3rd", "+Major 3rd", "+Perfect 4th", "+Tritone",     "+Perfect 5th",
    "+Minor 6th",   "+Major 6th", "+Minor 7th", "+Major 7th", "+Octave",      "+2 Octaves"};

class EngineShimmerPanel : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "panel");
        frame->Show();
    }
    // Destroy on a top-level window only queues it for deletion. The idle pass carries the
    // deletion out, so no frame is left over for the next test.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The panel gets an empty caption list, so the texts the layout test finds come from the panel
    // itself. The frame is its parent and deletes it unless a test destroys it sooner.
    ShimmerPanel* make(const wxColour& colour = kEngineAColour, int flag = 0) {
        return new ShimmerPanel(frame, nullptr, nullptr, flag, wxArrayString(), colour);
    }

    wxFrame* frame = nullptr;
};

TEST_F(EngineShimmerPanel, LayoutIdsCaptionsAndColours) {
    for (const wxColour& colour : {kEngineAColour, kEngineBColour}) {
        SCOPED_TRACE(colour.GetAsString().ToStdString());
        ShimmerPanel* panel = make(colour);

        ExpectedWindow box;
        box.id = wxID_ANY;
        box.className = "wxStaticBox";
        box.name = "groupBox";
        box.label = "Engine Specific Controls";
        ExpectedWindow intervalCaption = captionRow();
        intervalCaption.label = "Pitch Interval";
        ExpectedWindow interval;
        interval.id = ShimmerPanel::kPitchIntervalId;
        interval.className = "wxtyChoice";
        interval.name = "choice";
        interval.parent = "Engine Specific Controls";
        interval.items = kIntervals;
        interval.selection = "+Octave";
        // The rows follow the order the panel creates its windows in: the interval's caption
        // stands before its choice, but a knob's caption comes after its knob.
        const std::vector<ExpectedWindow> rows = {
            box,          intervalCaption,
            interval,     knobRow(ShimmerPanel::kCrossfadeId, colour),
            captionRow(), knobRow(ShimmerPanel::kPitchModulationId, colour),
            captionRow(), knobRow(ShimmerPanel::kFeedbackId, colour),
            captionRow(),
        };
        // describeMismatches gives one text for all the differences, so comparing it with an empty
        // string prints the whole list on failure.
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(*panel, rows)), "");

        // Each knob's caption, 70 wide and wrapped to it; only the first has
        // a height of its own.
        struct Label {
            wxtyColorKnob* knob;
            const char* text;
            bool wraps;
        };
        const Label labels[] = {{panel->GetCrossfade(), "Pitch/Normal Crossfade", false},
                                {panel->GetPitchModulation(), "Pitch Shift Modulation", true},
                                {panel->GetFeedback(), "Feedback (Regen)", true}};
        // Four captions for four controls, the interval's first. That is why the loop below pairs
        // labels[i] with captions[i + 1].
        const auto& captions = panel->GetCaptionTexts();
        ASSERT_EQ(captions.size(), 4u);
        EXPECT_EQ(captions[0]->GetLabel(), "Pitch Interval");
        for (std::size_t i = 0; i < std::size(labels); ++i) {
            SCOPED_TRACE(labels[i].text);
            const wxtyStaticText& label = *captions[i + 1];
            EXPECT_EQ(unwrapped(label), labels[i].text);
            EXPECT_EQ(label.GetMinSize(), wxSize(70, i == 0 ? 35 : -1));
            // Wrapped at 70: the toolkit breaks at a space that fits, so a
            // first word wider than that ("Pitch/Normal") keeps its line.
            EXPECT_EQ(label.GetLabel().Contains("\n"), labels[i].wraps) << label.GetLabel();
            // The caption stands under its own knob.
            EXPECT_EQ(label.GetContainingSizer(), labels[i].knob->GetContainingSizer());
        }
        // This order is not that of the value bytes: the interval leads here but is byte 3 in
        // GetValues, after crossfade (0) and pitch modulation (1) and before feedback (4).
        EXPECT_EQ(panel->GetValueControls(),
                  (std::vector<wxWindow*>{panel->GetPitchInterval(), panel->GetCrossfade(), panel->GetPitchModulation(),
                                          panel->GetFeedback()}));
        // A child window is deleted at once, so the second colour is checked in a frame that holds
        // no panel with the same ids.
        panel->Destroy();
    }
}

TEST_F(EngineShimmerPanel, ValuesSetTheControlsWithoutEventsAndComeBackWithZerosWhereNoControlIs) {
    ShimmerPanel* panel = make();
    int events = 0;
    // Command events travel up from the control to its parents, so handlers on the frame count
    // what any control in the panel emits.
    frame->Bind(wxEVT_COLOR_KNOB_CHANGED, [&](wxSpinDoubleEvent&) { ++events; });
    frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { ++events; });
    EXPECT_EQ(panel->GetValues(), (Bytes{127, 127, 0, 25, 127, 0})) << "as built";

    struct Case {
        const char* what;
        Bytes in;
        Bytes out;
        const char* interval;
    };
    // The cases share one panel and build on each other. Five bytes are enough to be taken, and
    // six always come back. The two short inputs expect the state the 255 case left behind, so
    // they must stay after it. A byte past the rows is not kept: 200 selects row 25 and reads back
    // as 25.
    const Case cases[] = {
        {"five bytes", {10, 20, 30, 26, 40}, {10, 20, 0, 26, 40, 0}, "+2 Octaves"},
        {"positions 2 and 5 are not read", {1, 2, 200, 0, 3, 201}, {1, 2, 0, 0, 3, 0}, "-Octave"},
        {"the misspelt row", {0, 254, 0, 4, 254, 0}, {0, 254, 0, 4, 254, 0}, "-Miinor 6th"},
        {"the rows either side of unison", {5, 6, 7, 12, 8, 9}, {5, 6, 0, 12, 8, 0}, "-10 cents"},
        {"+10 cents", {5, 6, 7, 13, 8, 9}, {5, 6, 0, 13, 8, 0}, "+10 cents"},
        {"first byte past the rows", {5, 6, 7, 27, 8, 9}, {5, 6, 0, 25, 8, 0}, "+Octave"},
        {"a larger byte", {5, 6, 7, 200, 8, 9}, {5, 6, 0, 25, 8, 0}, "+Octave"},
        {"255 everywhere: knobs off", {255, 255, 255, 255, 255, 255}, {255, 255, 0, 25, 255, 0}, "+Octave"},
        {"four bytes change nothing", {1, 2, 3, 4}, {255, 255, 0, 25, 255, 0}, "+Octave"},
        {"none change nothing", {}, {255, 255, 0, 25, 255, 0}, "+Octave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetValues(c.in);
        EXPECT_EQ(panel->GetValues(), c.out);
        EXPECT_EQ(selectedText(*panel->GetPitchInterval()), c.interval);
    }
    // 255 is the knobs' off state, not a value clamped to 254.
    for (const wxtyColorKnob* knob : {panel->GetCrossfade(), panel->GetPitchModulation(), panel->GetFeedback()}) {
        EXPECT_EQ(knob->GetValue(), 255) << knob->GetId();
    }
    // Events may be queued rather than delivered at once. Without this flush the count could be
    // zero only because nothing had arrived yet.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0);
}

// The editor refreshes its panels on every poll; the list the user has open
// keeps its row while the knobs follow the pedal.
TEST_F(EngineShimmerPanel, AFocusedIntervalKeepsItsRowWhileTheKnobsAreSet) {
    ShimmerPanel* panel = make();
    frame->Raise();
    panel->GetPitchInterval()->SetFocus();
    // Focus may arrive only once the toolkit has handled its events. Setting the values earlier
    // would test an unfocused choice, which does take the new row.
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return panel->GetPitchInterval()->HasFocus(); }));
    // Byte 3 asks for row 3, "-Major 6th", but the choice stays on the row it was built with, 25.
    // The knobs take 11, 22 and 33.
    panel->SetValues(Bytes{11, 22, 0, 3, 33, 0});
    EXPECT_EQ(panel->GetValues(), (Bytes{11, 22, 0, 25, 33, 0}));
}

// ---- A change in the editor ----

class EngineShimmerSends : public orvel::test::OskaranRig {
protected:
    void TearDown() override {
        OskaranRig::TearDown();
        frame = nullptr;
    }

    // Both engines on Shimmer, through the block as a read of the pedal
    // brings them; the panels show the block's engine values.
    void bothOnShimmer(const Bytes& valuesA = Bytes(6, 100), const Bytes& valuesB = Bytes(6, 100)) {
        // The change is made on a copy of the whole block, so every byte outside the two engine
        // numbers and the two runs of six values keeps what the editor had.
        Bytes block(blockOf(*editor));
        ASSERT_EQ(block.size(), kOskaranBlockSize);
        block[0] = kShimmer;
        block[22] = kShimmer;
        // The copy has no bound of its own. Each vector must hold six bytes at most, which fill 13
        // to 18 for engine A and 35 to 40 for engine B; more would run into the bytes that follow.
        std::copy(valuesA.begin(), valuesA.end(), block.begin() + kValueOffset[0]);
        std::copy(valuesB.begin(), valuesB.end(), block.begin() + kValueOffset[1]);
        editor->WriteBlock(block);
        // Whatever the write sends has to be finished here, or it could turn up in the record a
        // test starts afterwards.
        editor->WaitForSends();
        for (int flag : {0, 1}) {
            // These assertions leave only this helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE
            // so that they stop too and do not go on to use a null panel.
            ASSERT_EQ(editor->GetBuiltEngine(flag), kShimmer) << flag;
            ASSERT_NE(panelOf(flag), nullptr) << flag;
        }
    }

    // The cast gives null when the engine has some other panel or none.
    ShimmerPanel* panelOf(int flag) const { return dynamic_cast<ShimmerPanel*>(editor->GetEnginePanel(flag)); }

    orvel::test::Oskaran262 pedal{orvel::test::emulated262()};
};

// One user action and its three traces: the parameter id and value in the report, and the block
// byte that takes the value.
struct SendCase {
    const char* what;
    int flag;
    std::function<void(ShimmerPanel&)> act;
    std::uint8_t id;
    std::uint8_t value;
    std::size_t offset;
};

// The block offset is the engine's value offset plus the value's position: B's interval is 35 + 3
// = 38. The id is the offset plus 2 for engine A and plus 4 for engine B, so 16 goes out as 18 but
// 38 as 42. No value here equals the 100 the setup stores, so each case is a real change.
const SendCase kSendCases[] = {
    {"A: -Octave", 0, [](ShimmerPanel& p) { choose(*p.GetPitchInterval(), 0); }, 18, 0, 16},
    {"A: +2 Octaves", 0, [](ShimmerPanel& p) { choose(*p.GetPitchInterval(), 26); }, 18, 26, 16},
    {"B: -Octave", 1, [](ShimmerPanel& p) { choose(*p.GetPitchInterval(), 0); }, 42, 0, 38},
    {"B: +2 Octaves", 1, [](ShimmerPanel& p) { choose(*p.GetPitchInterval(), 26); }, 42, 26, 38},
    {"A: crossfade", 0, [](ShimmerPanel& p) { turn(*p.GetCrossfade(), 201); }, 15, 201, 13},
    {"B: pitch shift modulation", 1, [](ShimmerPanel& p) { turn(*p.GetPitchModulation(), 3); }, 40, 3, 36},
    {"A: feedback", 0, [](ShimmerPanel& p) { turn(*p.GetFeedback(), 254); }, 19, 254, 17},
    {"B: feedback", 1, [](ShimmerPanel& p) { turn(*p.GetFeedback(), 77); }, 43, 77, 39},
};

TEST_F(EngineShimmerSends, AChangeStoresItsEngineValueAndSendsItsParameter) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    ASSERT_NO_FATAL_FAILURE(bothOnShimmer());
    for (const SendCase& c : kSendCases) {
        SCOPED_TRACE(c.what);
        editor->SetPresetEdited(false);
        // The comparison below expects exactly one report, so those of the setup and of the
        // previous case have to go first.
        pedal.transport().clearRecord();
        // Taken just before the action, so the comparison also shows that no other byte of the
        // block moved. Earlier cases' changes are still in it.
        Bytes expected = blockOf(*editor);
        expected[c.offset] = c.value;

        c.act(*panelOf(c.flag));
        editor->WaitForSends();
        EXPECT_EQ(pedal.sent(), std::vector<Report>{outReport({0x74, c.id, c.value, 0, 0, 0, 0})});
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

TEST_F(EngineShimmerSends, BehindTheHubThePortPassesTheIntervalAndTheSlotTakesTheBlock) {
    constexpr int kChannel = 4;
    orvel::test::HubScene scene{TY262_Oskaran_Editor::kModel, 0, kChannel, kOskaranBlockSize};
    open(&scene.hub.hub(), [&](TY262_Oskaran_Editor& e) { scene.bind(e); });
    ASSERT_TRUE(editor->IsHubBound());
    orvel::test::linkAsTheWindowDoes(*editor);
    // The panels are set after the link, since linking reads the pedal and shows the pedal's own
    // engines.
    ASSERT_NO_FATAL_FAILURE(bothOnShimmer());
    scene.document.setModified(false);
    editor->SetPresetEdited(false);
    // Counted after the setup, so that only the pass-through caused by the choice below is judged.
    const auto before = scene.hub.passThroughs().size();

    choose(*panelOf(1)->GetPitchInterval(), 26);
    editor->WaitForSends();

    orvel::test::expectOnePanelPassThrough(scene, *editor, before, kChannel, 42, 26, 38);
    // The editor goes before the hub and the scene it holds.
    frame->Destroy();
    frame = nullptr;
    // The idle pass deletes the frame now, while the scene still exists. The scene is local to
    // this body and would be gone by the time TearDown runs.
    wxTheApp->ProcessIdle();
}

TEST_F(EngineShimmerSends, OfflineOnlyTheBlockTakesTheChange) {
    open(nullptr);
    ASSERT_NO_FATAL_FAILURE(bothOnShimmer());
    editor->SetPresetEdited(false);
    for (const SendCase& c : kSendCases) {
        SCOPED_TRACE(c.what);
        Bytes expected = blockOf(*editor);
        expected[c.offset] = c.value;
        c.act(*panelOf(c.flag));
        EXPECT_EQ(blockOf(*editor), expected);
        // With no device the block changes but the preset is not marked as edited, unlike in the
        // connected test above.
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

// Copy Settings A to B hands engine A's panel values to engine B's panel:
// every control arrives, an off knob included, and the bytes that have no
// control here come across as 0.
TEST_F(EngineShimmerSends, CopyingAOntoBReproducesEveryControl) {
    open(nullptr);
    // Each byte of A differs from B's at the same position, so a control that was not copied would
    // show B's old value.
    ASSERT_NO_FATAL_FAILURE(bothOnShimmer(Bytes{255, 50, 99, 26, 60, 77}, Bytes{1, 2, 3, 4, 5, 6}));
    ShimmerPanel* a = panelOf(0);
    ASSERT_EQ(a->GetValues(), (Bytes{255, 50, 0, 26, 60, 0})) << "the block's bytes 2 and 5 are not shown";

    wxCommandEvent click(wxEVT_BUTTON);
    editor->OnCopySettingsButtonClick(click);
    editor->WaitForSends();

    // B's panel is looked up after the click, so the checks read the panel the editor holds once
    // the copy is done.
    ShimmerPanel* b = panelOf(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetValues(), a->GetValues());
    EXPECT_EQ(selectedText(*b->GetPitchInterval()), "+2 Octaves");
    EXPECT_EQ(b->GetCrossfade()->GetValue(), 255);
    EXPECT_EQ(b->GetPitchModulation()->GetValue(), 50);
    EXPECT_EQ(b->GetFeedback()->GetValue(), 60);
}

}  // namespace
