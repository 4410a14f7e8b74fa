// The filter editor's page as construction leaves it: every window of the
// seven rows in creation order against one table (ids, classes, parents,
// names, sizes, ranges, start values, tips and help texts, captions as
// wrapped, colours, choice labels and display modes, header flags), the 115
// kept members, the rows and how their groups sit, the frame around them
// with and without the hub header, and the two processor rows built alike.

#include "LorivanLayoutRows.h"
#include "LorivanTestRig.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/lorivan/LorivanLayout.h"
#include "sim/EmulatedHub.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>
#include <wx/cshelp.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::lorivan;
using namespace orvel::test::lorivanrows;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::sizerOutline;
using Rows = std::vector<ExpectedWindow>;

// Help texts live in the help provider; the application installs one.
struct HelpProvider {
    // wxHelpProvider::Set hands back the provider it replaces and leaves the caller to free it, so
    // the delete frees the former one. Where none was set, it deletes null, which does nothing.
    HelpProvider() { delete wxHelpProvider::Set(new wxSimpleHelpProvider); }
    // Set(nullptr) returns the provider installed above, and deleting it here keeps it from
    // leaking. The provider that was there before is gone by then, so the process is left with
    // none rather than with its former one.
    ~HelpProvider() { delete wxHelpProvider::Set(nullptr); }
    // A copy's destructor would remove the provider while the first object still counts on it, so
    // copying is ruled out.
    HelpProvider(const HelpProvider&) = delete;
    HelpProvider& operator=(const HelpProvider&) = delete;
};

// Adds the two rows of one knob in the order the page creates them, knob first and caption second.
// The start is passed as text because knob() uses it twice, as the tip and, through std::stod, as
// the value: "127" gives the tip "127" and the value 127.0. Text that is no number would make
// std::stod throw while the table is built.
void addKnob(Rows& rows, int id, const wxString& parent, const char* start, const wxString& shownCaption) {
    rows.push_back(knob(id, parent, start));
    rows.push_back(knobCaption(parent, shownCaption));
}

// The title does double duty: it labels the panel and names the parent in each row below it. This
// is the one panel expected to have a reset link and a tip of its own. The result is 21 rows: the
// panel and ten knobs with a caption each.
Rows masterRows() {
    const wxString p = "Master Controls";
    Rows rows{panel(kMasterPanelId, p, kGrey, false, true, "Master Controls")};
    addKnob(rows, kInput1GainId, p, "127", "Input 1\nGain");
    addKnob(rows, kInput2GainId, p, "127", "Input 2\nGain");
    addKnob(rows, kMasterDepthId, p, "127", "Master\nDepth");
    // The runs of spaces inside this caption, and those in the Mix caption below, belong to the
    // expected label, so they must stay exactly as they are. The knob starts at 0, yet its caption
    // still carries the tip "127" from knobCaption().
    addKnob(rows, kModSourceId, p, "0", "ENV       LFO\nMod Source");
    addKnob(rows, kBassId, p, "127", "Bass");
    addKnob(rows, kTrebleId, p, "127", "Treble");
    addKnob(rows, kMixId, p, "127", " DRY     WET \nMix");
    addKnob(rows, kLoRetainId, p, "0", "Lo-Retain\n(WET)");
    addKnob(rows, kOutputVolumeId, p, "127", "Output\nVolume");
    addKnob(rows, kOutputBalanceId, p, "127", "Output\nBalance");
    return rows;
}

// Panel, source, destination, level, pan, filtering (0: none).
Rows voiceRows(const wxString& title, int panelId, int source, int destination, int level, int pan, int filtering) {
    // The rows follow creation order, which is not id order. On the page both choices are made
    // before the knobs, while the destination's id comes after those of the knobs: in Voice 1 it
    // is the panel's id plus 4, with level at plus 2 and pan at plus 3. That is why each id is
    // passed in rather than counted up from the panel.
    Rows rows{panel(panelId, title, kLavender, true, false)};
    rows.push_back(caption(title, "Source"));
    rows.push_back(choice(source, title, {160, 22}));
    rows.push_back(caption(title, "Destination"));
    rows.push_back(choice(destination, title, {160, 22}));
    addKnob(rows, level, title, "127", "Level");
    addKnob(rows, pan, title, "127", "Processor\nPan");
    // A voice passes 0 and ends with 9 rows; an octave passes a real id and gets 11. Because 0
    // means that there is no such knob, it can't serve as the id of a filtering knob here.
    if (filtering != 0) {
        addKnob(rows, filtering, title, "0", "Filtering");
    }
    return rows;
}

// Gives the rows of one processor chain: distortion, filter and mix panels, each followed by its
// contents. Chain 0 yields 25 rows and chain 1 yields 26, the extra one being the locked caption.
Rows chainRows(int chain) {
    // The ids are those of the first chain shifted by a fixed stride: 0 for chain 0, kChainStride
    // for chain 1. This works as long as the second chain's ids keep the same order and spacing as
    // the first's; an id added to just one chain would shift the rest.
    const int o = chain * kChainStride;
    const wxString n = chain == 0 ? "1" : "2";
    const wxString dist = "Processor " + n + " - Distortion";
    const wxString filter = "Processor " + n + " - Filtering";
    const wxString mix = "Mix " + n;
    Rows rows{panel(kDist1PanelId + o, dist, kGreen, true, false)};
    rows.push_back(monitor(kDist1InputsId + o, dist));
    rows.push_back(choice(kDist1TypeId + o, dist, {150, 20}));
    addKnob(rows, kDist1DriveId + o, dist, "127", "Drive");
    addKnob(rows, kDist1CleanMixId + o, dist, "127", "Clean Mix");
    addKnob(rows, kDist1OutputId + o, dist, "0", "Output");
    // The caption is created after the distortion's knobs and before the filter panel, so its row
    // has to stand exactly here.
    if (chain == 1) {
        rows.push_back(caption(dist, "*Locked to Distortion 1"));
    }
    rows.push_back(panel(kFilter1PanelId + o, filter, kGreen, true, false));
    rows.push_back(monitor(kFilter1InputsId + o, filter));
    rows.push_back(choice(kFilter1TypeId + o, filter, {140, 20}));
    rows.push_back(toggle(kFilter1InvertId + o, filter, {60, 20}, "Invert"));
    addKnob(rows, kFilter1DepthId + o, filter, "127", "Depth");
    addKnob(rows, kFilter1FrequencyId + o, filter, "127", "Frequency");
    addKnob(rows, kFilter1QId + o, filter, "0", "Q");
    rows.push_back(choice(kFilter1ModSourceId + o, filter, {90, 20}));
    rows.push_back(choice(kFilter1PitchTrackId + o, filter, {110, 20}));
    rows.push_back(panel(kMix1PanelId + o, mix, kGreen, true, false));
    rows.push_back(monitor(kMix1InputsId + o, mix));
    rows.push_back(caption(mix, "Destination"));
    rows.push_back(choice(kMix1DestinationId + o, mix, {80, 70}));
    return rows;
}

// The five controls take the five ids after the panel's, in the order shape of the rows below: two
// choices, then speed, sensitivity and gate. The same function can serve both envelopes because
// each has its ids laid out that way.
Rows envelopeRows(int panelId, const wxString& title) {
    Rows rows{panel(panelId, title, kGrey, false, false)};
    rows.push_back(choice(panelId + 1, title, {180, 20}));
    rows.push_back(choice(panelId + 2, title, {180, 20}));
    addKnob(rows, panelId + 3, title, "127", "Speed");
    addKnob(rows, panelId + 4, title, "127", "Sensitivity");
    addKnob(rows, panelId + 5, title, "127", "Gate");
    return rows;
}

// Gives 18 rows. Ids and creation order agree here: the controls from the shape choice to the MIDI
// clock toggle carry the panel's id plus 1 to plus 13, with the captions in between sharing
// wxID_STATIC.
Rows lfoRows() {
    const wxString p = "LFO 1 & 2";
    Rows rows{panel(kLfoPanelId, p, kGrey, false, false)};
    // This is the one choice in the table with a display mode other than 0, so the empty label has
    // to be spelled out to reach that argument.
    rows.push_back(choice(kLfoShapeId, p, {110, 40}, "", 1));
    rows.push_back(toggle(kLfoRestartId, p, {130, 20}, "Restart on Env 1 Trigger"));
    rows.push_back(choice(kLfo2RateId, p, {130, 20}));
    addKnob(rows, kLfoSpeedId, p, "127", "Speed");
    addKnob(rows, kLfoEnvToSpeedId, p, "127", "Envelope\nTo Speed");
    addKnob(rows, kLfoEnvToDepthId, p, "127", "Envelope\nTo Depth");
    addKnob(rows, kLfo2PhaseId, p, "127", "LFO 2\nPhase");
    // No maker covers a plain button, so the row is filled in by hand. It sets no size; the width
    // of 72 is checked separately, after the table has been compared.
    ExpectedWindow tap;
    tap.id = kTapId;
    tap.className = "wxtyButton";
    tap.name = "button";
    tap.parent = p;
    tap.label = "Tap";
    rows.push_back(tap);
    rows.push_back(choice(kTapDivisionId, p, {72, 20}, "Beat Divr"));
    rows.push_back(toggle(kTempoHzId, p, {35, 20}, "Hz"));
    // The constructor starts the tempo in beats per minute.
    ExpectedWindow bpm = toggle(kTempoBpmId, p, {35, 20}, "BPM");
    // toggle() sets the value to 0, so this row overrides it after the call. The Hz toggle above
    // keeps 0, which makes the pair start with exactly one of the two on.
    bpm.value = 1;
    rows.push_back(bpm);
    // The range is 0 to 1000 and the start is 0. The step of 0.01 is not in the row and is checked
    // on the control itself.
    rows.push_back(spin(kTempoId, p, 1000, 0));
    rows.push_back(toggle(kMidiClockId, p, {72, 24}, "MIDI Clock"));
    return rows;
}

// Gives 19 rows for three panels: 9 for the pitch detector and 5 for each of the other two.
Rows setupRows() {
    const wxString pitch = "Pitch Detector";
    Rows rows{panel(kPitchPanelId, pitch, kGrey, false, false)};
    // In this panel the four captions are created before the first choice. The two panels further
    // down alternate caption and choice instead, so the two patterns can't share a loop.
    for (const char* text : {"Source", "Low Note", "High Note", "Mode"}) {
        rows.push_back(caption(pitch, text));
    }
    rows.push_back(choice(kPitchSourceId, pitch, {180, 20}, "Pitch Detect Input 1"));
    rows.push_back(choice(kPitchLowNoteId, pitch, {180, 20}));
    rows.push_back(choice(kPitchHighNoteId, pitch, {180, 20}));
    rows.push_back(choice(kPitchModeId, pitch, {180, 20}));
    // The two panels differ in nothing but these fields. Each title is used again as the parent's
    // name for the captions and choices, so a changed title moves both the label and the parent
    // check.
    const struct {
        int panelId;
        const char* title;
        const char* captions[2];
        int choices[2];
        wxSize size;
    } pairs[] = {
        {kKnobPanelId,
         "Knob Assignment",
         {"Control 1 Knob Assign", "Control 2 Knob Assign"},
         {kKnob1AssignId, kKnob2AssignId},
         {150, 20}},
        {kRoutingPanelId,
         "Routing & Options",
         {"Input Routing Option", "Preset Recall State"},
         {kInputRoutingId, kPresetRecallId},
         {145, 20}},
    };
    for (const auto& g : pairs) {
        rows.push_back(panel(g.panelId, g.title, kGrey, false, false));
        for (int i = 0; i < 2; ++i) {
            rows.push_back(caption(g.title, g.captions[i]));
            // The four choices of these two panels are expected with the same label, whatever
            // their captions say, so it is written here and not in the table.
            rows.push_back(choice(g.choices[i], g.title, g.size, "Mode: Aeolian"));
        }
    }
    return rows;
}

// Gives 17 rows: the panel, then four columns of one caption and three controls. Each column is
// created from top to bottom before the next begins, so the rows go by column and not by slot.
Rows externalRows() {
    const wxString p = "External Control";
    Rows rows{panel(kExtPanelId, p, kGrey, true, false)};
    rows.push_back(caption(p, "Control Source"));
    for (int slot = 0; slot < 3; ++slot) {
        // Slots are reached by adding 0, 1 or 2 to the id of the first one, so the three ids of a
        // column must be consecutive. The same holds for the options, minimums and maximums below.
        rows.push_back(choice(kExtSource1Id + slot, p, {180, 21}, "Pitch Detect Input 1"));
    }
    rows.push_back(caption(p, "Control Option"));
    for (int slot = 0; slot < 3; ++slot) {
        rows.push_back(choice(kExtOption1Id + slot, p, {180, 21}, "Pitch Detect Input 1"));
    }
    rows.push_back(caption(p, "Min (%)"));
    for (int slot = 0; slot < 3; ++slot) {
        rows.push_back(spin(kExtMin1Id + slot, p, 100, 0));
    }
    rows.push_back(caption(p, "Max (%)"));
    for (int slot = 0; slot < 3; ++slot) {
        // Both limits run from 0 to 100, but the minimum starts at 0 and the maximum at 100, so
        // each slot begins with the full span.
        rows.push_back(spin(kExtMax1Id + slot, p, 100, 100));
    }
    return rows;
}

// The whole page in creation order, the scrolled window first.
Rows pageRows() {
    // The name set here is the one panel() gives as the parent of every panel. The row states no
    // parent of its own.
    ExpectedWindow scrolled;
    scrolled.id = kScrolledWindowId;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = "scrolledWindow";
    Rows rows{scrolled};
    // Copies a group's rows to the end of the table. The order of the calls below is therefore the
    // expected creation order, and swapping two of them changes what is checked.
    auto append = [&rows](const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    append(masterRows());
    append(
        voiceRows("Voice 1", kVoice1PanelId, kVoice1SourceId, kVoice1DestinationId, kVoice1LevelId, kVoice1PanId, 0));
    append(voiceRows("Octave 1", kOctave1PanelId, kOctave1SourceId, kOctave1DestinationId, kOctave1LevelId,
                     kOctave1PanId, kOctave1FilteringId));
    append(
        voiceRows("Voice 2", kVoice2PanelId, kVoice2SourceId, kVoice2DestinationId, kVoice2LevelId, kVoice2PanId, 0));
    append(voiceRows("Octave 2", kOctave2PanelId, kOctave2SourceId, kOctave2DestinationId, kOctave2LevelId,
                     kOctave2PanId, kOctave2FilteringId));
    append(chainRows(0));
    append(chainRows(1));
    append(envelopeRows(kEnv1PanelId, "Envelope 1"));
    append(envelopeRows(kEnv2PanelId, "Envelope 2"));
    append(lfoRows());
    append(setupRows());
    append(externalRows());
    // By now the table holds 185 rows: 1 for the scrolled window, 21 master, 40 for voices and
    // octaves, 51 for the chains, 18 for the envelopes, 18 for the LFOs, 19 for setup and 17
    // external.
    return rows;
}

// Counts the descendants at every depth but not the window passed in, so callers add 1 for it. A
// control that makes child windows of its own adds those to the count as well.
std::size_t windowCount(const wxWindow& parent) {
    std::size_t n = 0;
    for (const wxWindow* child : parent.GetChildren()) {
        n += 1 + windowCount(*child);
    }
    return n;
}

// The kept members in declaration order.
std::array<wxWindow*, kControlCount> keptOf(const LorivanControls& controls) {
    std::array<wxWindow*, kControlCount> kept{};
    // Equal sizes mean that the structure holds kControlCount pointers and nothing else. Adding a
    // pointer to it without raising the constant stops the build here, before the copy could miss
    // a member.
    static_assert(sizeof(kept) == sizeof(controls));
    // Copying the block in one piece keeps declaration order: element i of the array is the i-th
    // member. That lets a test walk the members by index without naming them.
    std::memcpy(kept.data(), &controls, sizeof(kept));
    return kept;
}

// The ids of the members in declaration order.
std::vector<int> memberIds() {
    std::vector<int> ids;
    // Adds every id from first to last, both ends included, so it relies on the ids between them
    // being consecutive. An id inserted inside a range makes the list longer than the members,
    // which the size check in the test reports.
    auto run = [&ids](int first, int last) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    };
    // Covers 12 ids: the scrolled window, the master panel and its ten knobs.
    run(kScrolledWindowId, kOutputBalanceId);
    // These 22 can't be given as a range, because the members are declared in another order than
    // their ids. The destination is declared before level and pan but has a higher id than both.
    for (int id :
         {kVoice1PanelId,      kVoice1SourceId,    kVoice1DestinationId,  kVoice1LevelId,        kVoice1PanId,
          kOctave1PanelId,     kOctave1SourceId,   kOctave1DestinationId, kOctave1LevelId,       kOctave1PanId,
          kOctave1FilteringId, kVoice2PanelId,     kVoice2SourceId,       kVoice2DestinationId,  kVoice2LevelId,
          kVoice2PanId,        kOctave2PanelId,    kOctave2SourceId,      kOctave2DestinationId, kOctave2LevelId,
          kOctave2PanId,       kOctave2FilteringId}) {
        ids.push_back(id);
    }
    // Covers both processor chains in one go, 18 members each, with the three panels of each chain
    // among them.
    run(kDist1PanelId, kMix2DestinationId);
    // Starts at the source and not at the panel, since the envelope panels are not kept as
    // members. The LFO, pitch and knob assignment ranges below leave out their panels for the same
    // reason.
    run(kEnv1SourceId, kEnv1GateId);
    run(kEnv2SourceId, kEnv2GateId);
    run(kLfoShapeId, kMidiClockId);
    run(kPitchSourceId, kPitchModeId);
    run(kKnob1AssignId, kKnob2AssignId);
    // The routing panel is a member, so this range starts with it and runs through the external
    // control group to the last id. It adds 16, which brings the list to 115.
    run(kRoutingPanelId, kLastId);
    return ids;
}

// Adds one shortcut to the rig, which supplies construct(), the editor and its frame. Nothing is
// built in advance: each test calls construct() itself, with a null pointer for a page without a
// hub.
class LorivanLayoutTest : public orvel::test::LorivanRig {
protected:
    // Follows the editor's pointers without a check, so construct() has to come first.
    wxSizer& content() const { return *editor->m_scrolled_window->GetSizer(); }
};

TEST_F(LorivanLayoutTest, EveryWindowOfThePageMatchesTheTable) {
    // Must exist before the page is built: setting a window's help text passes it to the provider
    // in place at that moment, and without one it is dropped. The "127" expected on the knob
    // captions would then read back as empty.
    const HelpProvider help;
    construct(nullptr);
    const Rows rows = pageRows();
    // The mismatches are compared as text with an empty string, so a failure prints what differs
    // and not just that something does.
    EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
    // Nothing more than the table: the scrolled window and what is in it.
    EXPECT_EQ(windowCount(*editor->m_scrolled_window) + 1, rows.size());

    // These are properties the table doesn't carry: the button's width, as its row has no size,
    // and the steps of the spin controls.
    EXPECT_EQ(editor->m_tap->GetSize().x, 72);
    EXPECT_DOUBLE_EQ(editor->m_tempo->GetIncrement(), 0.01);
    for (const wxSpinCtrlDouble* spin : {editor->m_ext_min_1, editor->m_ext_min_2, editor->m_ext_min_3,
                                         editor->m_ext_max_1, editor->m_ext_max_2, editor->m_ext_max_3}) {
        EXPECT_DOUBLE_EQ(spin->GetIncrement(), 1) << spin->GetId();
    }
}

TEST_F(LorivanLayoutTest, All115MembersPointAtTheirWindowsInDeclarationOrder) {
    construct(nullptr);
    const auto kept = keptOf(*editor);
    const std::vector<int> ids = memberIds();
    // Stops the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(ids.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_NE(kept[i], nullptr) << "member " << i;
        EXPECT_EQ(kept[i]->GetId(), ids[i]) << "member " << i;
        // Looking the id up from the editor also catches a second window with the same id:
        // FindWindow returns the first match, which would then not be the member.
        EXPECT_EQ(kept[i], editor->FindWindow(ids[i])) << "member " << i;
    }
    // The five unkept group panels are windows of the page but no member.
    for (int id : {kEnv1PanelId, kEnv2PanelId, kLfoPanelId, kPitchPanelId, kKnobPanelId}) {
        wxWindow* unkept = editor->FindWindow(id);
        ASSERT_NE(unkept, nullptr) << id;
        EXPECT_NE(dynamic_cast<wxtyCustomPanel*>(unkept), nullptr) << id;
        EXPECT_EQ(unkept->GetParent(), editor->m_scrolled_window) << id;
        // Compares addresses with the whole array, so a panel that became a member fails here even
        // if its id is left out of memberIds().
        EXPECT_EQ(std::find(kept.begin(), kept.end(), unkept), kept.end()) << id;
    }
}

TEST_F(LorivanLayoutTest, MasterThenSevenRowsOfGroupsPlacedAsTheirGroupsSay) {
    construct(nullptr);
    struct Group {
        const char* title;
        int flags;  // stretched to the row's height or centred in it
    };
    // Flags are compared for exact equality further down, so each constant holds the full set and
    // an additional flag on a group would fail as well.
    const int stretched = wxALL | wxEXPAND;
    const int centred = wxALL | wxALIGN_CENTER_VERTICAL;
    const std::vector<std::vector<Group>> rows = {
        {{"Voice 1", centred}, {"Octave 1", centred}},
        {{"Voice 2", centred}, {"Octave 2", centred}},
        {{"Processor 1 - Distortion", stretched}, {"Processor 1 - Filtering", centred}, {"Mix 1", centred}},
        {{"Processor 2 - Distortion", stretched}, {"Processor 2 - Filtering", centred}, {"Mix 2", centred}},
        {{"Envelope 1", stretched}, {"Envelope 2", stretched}, {"LFO 1 & 2", centred}},
        {{"Pitch Detector", stretched}, {"Knob Assignment", stretched}, {"Routing & Options", stretched}},
        {{"External Control", stretched}},
    };
    // One more item than the table has rows, because the master panel sits directly in the sizer
    // at index 0. Row r of the table is therefore item r + 1.
    ASSERT_EQ(content().GetItemCount(), rows.size() + 1);
    // The explicit std::size_t picks the lookup by index. A bare 0 could also be read as a null
    // window or sizer pointer, for which GetItem has overloads.
    wxSizerItem* master = content().GetItem(std::size_t{0});
    EXPECT_EQ(master->GetWindow(), editor->m_master_panel);
    EXPECT_EQ(master->GetFlag(), wxALL);
    EXPECT_EQ(master->GetBorder(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        wxSizerItem* item = content().GetItem(r + 1);
        // GetSizer() yields null for an item that holds a window, so this is settled before the
        // sizer is used.
        ASSERT_TRUE(item->IsSizer());
        auto* box = dynamic_cast<wxBoxSizer*>(item->GetSizer());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetOrientation(), wxHORIZONTAL);
        EXPECT_EQ(item->GetFlag(), wxALL);
        EXPECT_EQ(item->GetBorder(), 0);
        EXPECT_EQ(item->GetProportion(), 0);
        wxSizer& row = *item->GetSizer();
        ASSERT_EQ(row.GetItemCount(), rows[r].size());
        for (std::size_t g = 0; g < rows[r].size(); ++g) {
            wxSizerItem* placed = row.GetItem(g);
            ASSERT_NE(placed->GetWindow(), nullptr);
            // Groups are recognised by their panel's label, so a panel in the wrong place shows up
            // as a wrong title.
            EXPECT_EQ(placed->GetWindow()->GetLabel(), rows[r][g].title);
            EXPECT_EQ(placed->GetFlag(), rows[r][g].flags) << rows[r][g].title;
            EXPECT_EQ(placed->GetBorder(), 0);
            EXPECT_EQ(placed->GetProportion(), 0);
        }
    }
}

TEST_F(LorivanLayoutTest, FrameHoldsTheScrolledWindowAndTheHubHeaderAboveIt) {
    {
        SCOPED_TRACE("offline");
        construct(nullptr);
        wxSizer* top = editor->GetSizer();
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->GetItemCount(), 1u);
        wxSizerItem* item = top->GetItem(std::size_t{0});
        EXPECT_EQ(item->GetWindow(), editor->m_scrolled_window);
        EXPECT_EQ(item->GetFlag(), wxEXPAND | wxALL);
        EXPECT_EQ(item->GetBorder(), 5);
        // Masking with wxBORDER_MASK keeps all the border bits, so any border style other than
        // none fails, while unrelated style bits are ignored.
        EXPECT_EQ(editor->m_scrolled_window->GetWindowStyleFlag() & (wxHSCROLL | wxVSCROLL | wxBORDER_MASK),
                  wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
        int x = 0;
        int y = 0;
        editor->m_scrolled_window->GetScrollPixelsPerUnit(&x, &y);
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 10);
        // Set last, whatever the content needs.
        EXPECT_EQ(editor->m_scrolled_window->GetMinSize(), wxSize(800, 1600));
        // Destroy() on a frame merely queues it, and the idle pass that follows does the deletion.
        // The pointer is cleared afterwards because it would otherwise refer to a deleted frame
        // when the second page is built.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("hub");
        // The hub is local to this block, while the editor built on it belongs to the frame. The
        // frame is therefore destroyed, idle pass included, before the block ends, so that the
        // editor goes first.
        orvel::sim::EmulatedHub hub({{.port = 2, .productId = 248, .midiChannel = 4}});
        construct(&hub.hub());
        wxSizer* top = editor->GetSizer();
        ASSERT_EQ(top->GetItemCount(), 2u);
        EXPECT_EQ(top->GetItem(std::size_t{0})->GetWindow(), static_cast<wxWindow*>(editor->GetHubHeader()));
        EXPECT_EQ(top->GetItem(std::size_t{1})->GetWindow(), editor->m_scrolled_window);
        EXPECT_EQ(top->GetItem(std::size_t{1})->GetBorder(), 5);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

TEST_F(LorivanLayoutTest, TheTwoProcessorRowsAreBuiltAlikeButForTheLockedCaption) {
    construct(nullptr);
    // Index 0 is the master panel, so items 3 and 4 are the third and fourth rows, which hold the
    // processor chains.
    wxSizer& row3 = *content().GetItem(std::size_t{3})->GetSizer();
    wxSizer& row4 = *content().GetItem(std::size_t{4})->GetSizer();
    ASSERT_EQ(row3.GetItemCount(), 3u);
    ASSERT_EQ(row4.GetItemCount(), 3u);
    for (std::size_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        const wxWindow* first = row3.GetItem(g)->GetWindow();
        const wxWindow* second = row4.GetItem(g)->GetWindow();
        EXPECT_EQ(second->GetId() - first->GetId(), kChainStride);
        EXPECT_EQ(row3.GetItem(g)->GetFlag(), row4.GetItem(g)->GetFlag());
        // All three groups are numbered from their chain's distortion panel and not from their
        // own, so the filter and mix numbers run on from it. Equal outlines thus also show that
        // the panels are equally far apart in both chains.
        std::string a = sizerOutline(*first->GetSizer(), kDist1PanelId);
        std::string b = sizerOutline(*second->GetSizer(), kDist2PanelId);
        if (g == 0) {
            // The one difference: under the second chain's knob row.
            const std::string locked = "    (0, ALL|CH, 5) wxStaticText static *Locked to Distortion 1\n";
            const auto at = b.find(locked);
            // The position must be valid before erase() uses it, as npos would make erase() throw.
            ASSERT_NE(at, std::string::npos) << b;
            // Takes out the whole line, its indentation and line break included, so that what
            // remains has to equal the first chain's outline character for character.
            b.erase(at, locked.size());
            EXPECT_EQ(a.find("Locked"), std::string::npos);
        }
        EXPECT_EQ(a, b);
    }
}

// Each group's sizer from the top spacer down, as the Parts place every
// item: (proportion, flags, border), spacers by size, windows by class, id
// (from the panel's) and label (as wrapped, "/" for a line break). The
// second envelope, the second voice and octave and the first distortion are
// covered by the groups they repeat.
TEST_F(LorivanLayoutTest, EachGroupPlacesItsItemsAsThePartsSay) {
    construct(nullptr);
    // Numbers in the outlines are offsets from the panel's id: "wxtyCustomToggle 3 Invert" is the
    // window whose id is the filter panel's plus 3. Captions show "static" because they share
    // wxID_STATIC. Where a window has no label, its line ends in a space after the number, and
    // that space is part of the comparison, so trailing blanks in these strings must not be
    // trimmed.
    const struct {
        int panelId;
        const char* outline;
    } groups[] = {
        {kMasterPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 1 
    (0, ALL|CH, 0) wxStaticText static Input 1/Gain
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 2 
    (0, ALL|CH, 0) wxStaticText static Input 2/Gain
  (0, ALL|CV, 5) spacer 5x5
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 3 
    (0, ALL|CH, 0) wxStaticText static Master/Depth
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 4 
    (0, ALL|CH, 0) wxStaticText static ENV       LFO/Mod Source
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 5 
    (0, ALL|CH, 0) wxStaticText static Bass
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 6 
    (0, ALL|CH, 0) wxStaticText static Treble
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 7 
    (0, ALL|CH, 0) wxStaticText static  DRY     WET /Mix
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 8 
    (0, ALL|CH, 0) wxStaticText static Lo-Retain/(WET)
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 9 
    (0, ALL|CH, 0) wxStaticText static Output/Volume
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 10 
    (0, ALL|CH, 0) wxStaticText static Output/Balance
)"},
        {kVoice1PanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL, 5) row
  (0, LEFT, 1) column
    (0, LEFT|RIGHT|BOTTOM, 0) wxStaticText static Source
    (0, CH, 1) wxtyCustomChoice 1 
    (0, LEFT|RIGHT|BOTTOM, 0) wxStaticText static Destination
    (0, CH, 1) wxtyCustomChoice 4 
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 2 
    (0, ALL|CH, 0) wxStaticText static Level
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 3 
    (0, ALL|CH, 0) wxStaticText static Processor/Pan
  (0, LEFT, 1) column
(0, LEFT|RIGHT|TOP|CH, 5) spacer 5x0
)"},
        {kOctave1PanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL, 5) row
  (0, LEFT, 1) column
    (0, LEFT|RIGHT|BOTTOM, 0) wxStaticText static Source
    (0, CH, 1) wxtyCustomChoice 1 
    (0, LEFT|RIGHT|BOTTOM, 0) wxStaticText static Destination
    (0, CH, 1) wxtyCustomChoice 5 
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 2 
    (0, ALL|CH, 0) wxStaticText static Level
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 3 
    (0, ALL|CH, 0) wxStaticText static Processor/Pan
  (0, ALL, 0) column
    (0, ALL|CH, 0) wxtyColorKnob 4 
    (0, ALL|CH, 0) wxStaticText static Filtering
  (0, LEFT, 1) column
(0, LEFT|RIGHT|TOP|CH, 5) spacer 5x0
)"},
        {kDist2PanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL, 1) wxtyCustomMonitor 1 Inputs
  (0, ALL, 0) column
    (0, ALL|CH, 0) row
      (0, ALL|CV, 1) wxtyCustomChoice 2 
    (0, ALL, 0) row
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 3 
        (0, ALL|CH, 0) wxStaticText static Drive
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 4 
        (0, ALL|CH, 0) wxStaticText static Clean Mix
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 5 
        (0, ALL|CH, 0) wxStaticText static Output
    (0, ALL|CH, 5) wxStaticText static *Locked to Distortion 1
)"},
        {kFilter1PanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL, 1) wxtyCustomMonitor 1 Inputs
  (0, ALL|CV, 0) column
  (0, ALL|EXPAND, 0) column
    (0, ALL|CH, 0) row
      (0, ALL|CV, 1) wxtyCustomChoice 2 
      (0, ALL|CV, 1) wxtyCustomToggle 3 Invert
    (0, ALL|CH, 0) row
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 4 
        (0, ALL|CH, 0) wxStaticText static Depth
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 5 
        (0, ALL|CH, 0) wxStaticText static Frequency
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 6 
        (0, ALL|CH, 0) wxStaticText static Q
    (0, ALL|CH, 0) row
      (0, ALL|CV, 1) wxtyCustomChoice 7 
      (0, ALL|CV, 1) wxtyCustomChoice 8 
)"},
        {kMix1PanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL|CV, 0) column
    (0, ALL|CH, 1) wxtyCustomMonitor 1 Inputs
  (0, ALL|CV, 0) column
    (0, LEFT|RIGHT|BOTTOM|CH, 0) wxStaticText static Destination
    (0, CH, 1) wxtyCustomChoice 2 
)"},
        {kEnv1PanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) column
  (0, ALL|CH, 0) row
    (0, ALL|CV, 1) wxtyCustomChoice 1 
  (0, ALL|CH, 0) row
    (0, ALL|CV, 1) wxtyCustomChoice 2 
  (0, ALL|CH, 0) row
    (0, ALL, 0) column
      (0, ALL|CH, 0) wxtyColorKnob 3 
      (0, ALL|CH, 0) wxStaticText static Speed
    (0, ALL, 0) column
      (0, ALL|CH, 0) wxtyColorKnob 4 
      (0, ALL|CH, 0) wxStaticText static Sensitivity
    (0, ALL, 0) column
      (0, ALL|CH, 0) wxtyColorKnob 5 
      (0, ALL|CH, 0) wxStaticText static Gate
)"},
        {kLfoPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL|CV, 0) column
    (0, ALL|CH, 0) row
      (0, CV, 1) wxtyCustomChoice 1 
      (0, ALL|CV, 0) column
        (0, ALL|CH, 0) row
          (0, ALL|CV, 1) wxtyCustomToggle 2 Restart on Env 1 Trigger
        (0, ALL|CH, 0) row
          (0, ALL|CV, 1) wxtyCustomChoice 3 
    (0, ALL|CH, 0) row
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 4 
        (0, ALL|CH, 0) wxStaticText static Speed
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 5 
        (0, ALL|CH, 0) wxStaticText static Envelope/To Speed
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 6 
        (0, ALL|CH, 0) wxStaticText static Envelope/To Depth
      (0, ALL, 0) column
        (0, ALL|CH, 0) wxtyColorKnob 7 
        (0, ALL|CH, 0) wxStaticText static LFO 2/Phase
  (0, ALL, 0) column
    (0, TOP|BOTTOM|CH, 1) wxButton 8 Tap
    (0, TOP|BOTTOM|CH, 2) wxtyCustomChoice 9 Beat Divr
    (0, ALL|CH, 0) row
      (0, LEFT|RIGHT|BOTTOM|CV, 1) wxtyCustomToggle 10 Hz
      (0, LEFT|RIGHT|BOTTOM|CV, 1) wxtyCustomToggle 11 BPM
    (0, ALL|CH, 2) wxSpinCtrlDouble 12 
    (0, ALL|CH, 1) wxtyCustomToggle 13 MIDI Clock
)"},
        {kPitchPanelId, R"((0, LEFT|RIGHT|CH, 5) row
  (0, ALL|CV, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL, 0) column
    (0, ALL|ARIGHT, 1) wxStaticText static Source
    (0, ALL|ARIGHT, 1) wxStaticText static Low Note
    (0, ALL|ARIGHT, 1) wxStaticText static High Note
    (0, ALL|ARIGHT, 1) wxStaticText static Mode
  (0, ALL, 0) column
    (0, ALL|CH, 1) wxtyCustomChoice 1 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 2 
    (0, ALL|CH, 1) wxtyCustomChoice 3 
    (0, ALL|CH, 1) wxtyCustomChoice 4 
)"},
        {kKnobPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL|CV, 5) column
    (0, ALL, 0) wxStaticText static Control 1 Knob Assign
    (0, ALL, 1) wxtyCustomChoice 1 Mode: Aeolian
    (0, ALL, 0) wxStaticText static Control 2 Knob Assign
    (0, ALL, 1) wxtyCustomChoice 2 Mode: Aeolian
)"},
        {kRoutingPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, ALL|CV, 5) column
    (0, ALL, 0) wxStaticText static Input Routing Option
    (0, ALL, 1) wxtyCustomChoice 1 Mode: Aeolian
    (0, ALL, 0) wxStaticText static Preset Recall State
    (0, ALL, 1) wxtyCustomChoice 2 Mode: Aeolian
)"},
        {kExtPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Control Source
    (0, ALL|CH, 1) wxtyCustomChoice 1 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 2 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 3 Pitch Detect Input 1
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Control Option
    (0, ALL|CH, 1) wxtyCustomChoice 4 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 5 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 6 Pitch Detect Input 1
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Min (%)
    (0, ALL|CH, 1) wxSpinCtrlDouble 7 
    (0, ALL|CH, 1) wxSpinCtrlDouble 8 
    (0, ALL|CH, 1) wxSpinCtrlDouble 9 
  (0, RIGHT|BOTTOM, 5) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Max (%)
    (0, ALL|CH, 1) wxSpinCtrlDouble 10 
    (0, ALL|CH, 1) wxSpinCtrlDouble 11 
    (0, ALL|CH, 1) wxSpinCtrlDouble 12 
)"},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.panelId);
        // Looked up by id because some of these panels, such as the envelope and LFO ones, are not
        // kept as members.
        wxWindow* panel = editor->FindWindow(g.panelId);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(sizerOutline(*panel->GetSizer(), g.panelId), g.outline);
    }
    // The repeated groups: the same outline, their own ids.
    const std::pair<int, int> repeats[] = {
        {kVoice1PanelId, kVoice2PanelId}, {kOctave1PanelId, kOctave2PanelId}, {kEnv1PanelId, kEnv2PanelId}};
    // Each outline is numbered from its own panel, so two groups with different ids give the same
    // text when their contents are laid out alike. The first of each pair has been compared with
    // its written outline above, which makes that outline count for the second too.
    for (const auto& [first, second] : repeats) {
        EXPECT_EQ(sizerOutline(*editor->FindWindow(first)->GetSizer(), first),
                  sizerOutline(*editor->FindWindow(second)->GetSizer(), second))
            << second;
    }
}

}  // namespace
