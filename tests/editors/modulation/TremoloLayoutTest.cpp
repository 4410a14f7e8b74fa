// The tremolo editor's controls right after the build.

#include "LayoutRows.h"

#include "editors/modulation/TremoloLayout.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/statbox.h>
#include <wx/tglbtn.h>

namespace {

using namespace orvel::test::layout;
using orvel::test::ExpectedWindow;

// Accent of the knobs in the "Basic Controls" and "Speed Controls" boxes. The last test expects
// the Depth knob to keep it as its foreground colour after the looks are applied.
const wxColour kBasicAccent(0, 215, 0);

// Eight entries end in a blank that belongs to the entry.
const std::vector<wxString> kTremoloEffects{
    "Normal Opto",
    "Harmonic",
    "Bias ",
    "Filtered Tremolo ",
    "Tilt-A-Whirl Flanger ",
    "Interstellar Sequencer ",
    "Fun House Chorus ",
    "Trance Tremolo ",
    "The Pendulum",
    "Vortex ",
    "Scrambler ",
    "Double Bounce",
    "Phasolo",
    "Sequence Sweep",
    "Animator",
    "Double Dip",
    "Normal w/ Alternate Shapes",
    "Sweep Flange",
    "Slow Phase",
    "Slow Sweep",
    "Filters Only",
    "Lesloid",
    "Pitchy",
    "Hot Bias",
};
// Shared by the Min Speed and Max Speed choices. The order matters: a later test expects "1 Hz" at
// index 2 and "10 Hz" at index 5, so an entry added in front would shift both.
const std::vector<wxString> kSpeeds{".25 Hz", ".5 Hz", "1 Hz", "2 Hz", "5 Hz", "10 Hz", "20 Hz", "50 Hz"};
const std::vector<wxString> kTremoloRoutings{
    "Auto-Detect (default)",     "Mono Input, Stereo Effect",   "Stereo Input, Mono Effect",
    "Mono Effect, Dry Through",  "Mono Effect, Doubled Output", "True Stereo",
    "External Loop, pre-Effect", "External Loop, post-Effect",  "Bypass Loop, no Effect",
};

// The knobs keep the name their constructor gives them.
const wxString kUnnamed = "";

// Appends a knob and then its caption, both under the same parent. Rows are only appended, so the
// order of the calls in tremoloLayout is the order of the table.
void tremoloBasicColumn(std::vector<ExpectedWindow>& t, int id, const wxString& caption, const wxString& parent) {
    t.push_back(knob(id, kUnnamed, parent, kBasicAccent));
    t.push_back(text(caption, parent, "127"));
}

// Appends three rows: knob, caption, reading. The reading therefore stands two places after its
// knob, and KeptControlsPointAtTheirWindows counts on the same distance among the box's children.
void tremoloEqColumn(std::vector<ExpectedWindow>& t, int id, const wxString& caption, const wxColour& colour,
                     const wxString& reading, const wxSize& readingSize) {
    t.push_back(knob(id, kUnnamed, "Parametric EQ", colour));
    t.push_back(text(caption, "Parametric EQ"));
    t.push_back(status(reading, "Parametric EQ", readingSize));
}

// Builds the expected table anew on each call. A row names its parent by text: the scrolled window
// by its window name, a static box by its caption. A box that gets another caption needs the same
// change in the rows inside it.
std::vector<ExpectedWindow> tremoloLayout() {
    std::vector<ExpectedWindow> t;
    t.push_back(scrolled(24301));
    t.push_back(status("Effect Type", "scrolledWindow", {140, 20}));
    t.push_back(choice(24302, "choice", "scrolledWindow", kTremoloEffects, "Normal Opto"));

    // Each of these strings serves twice, as the label of a box and as the parent of the rows
    // inside that box, so the two cannot drift apart.
    const wxString basic = "Basic Controls";
    const wxString speed = "Speed Controls";
    t.push_back(box(wxID_ANY, basic, "scrolledWindow"));
    tremoloBasicColumn(t, 24303, "Depth", basic);
    tremoloBasicColumn(t, 24304, "Level", basic);
    tremoloBasicColumn(t, 24311, "Shape", basic);
    tremoloBasicColumn(t, 24312, "Wet/Dry Mix", basic);
    // Nested in the "Basic Controls" box, not in the scrolled window.
    t.push_back(box(wxID_ANY, speed, basic));
    t.push_back(text("Min Speed", speed, "127"));
    t.push_back(choice(24305, "choice", speed, kSpeeds, "1 Hz"));
    t.push_back(text("Max Speed", speed, "127"));
    t.push_back(choice(24306, "choice", speed, kSpeeds, "10 Hz"));
    tremoloBasicColumn(t, 24307, "Speed", speed);
    // The lower ends of the Hz and BPM fields are the same rate, 0.1 Hz times 60 being 6 BPM. The
    // upper ends are separate limits: 400 BPM is about 6.67 Hz, not 10.
    t.push_back(spin(24308, "wxSpinCtrlDouble", speed, 0.1, 10));
    t.push_back(text("Hz", speed));
    t.push_back(spin(24309, "wxSpinCtrlDouble", speed, 6, 400));
    t.push_back(text("BPM", speed));
    t.push_back(control(24310, "wxtyButton", "button", speed, "Tap Tempo"));
    // Back in the outer box after the nested one. The rows do not follow the ids: 24311 and 24312
    // come before 24305, and 24315 comes after 24310.
    tremoloBasicColumn(t, 24315, "Right Offset", basic);
    t.push_back(spin(24318, "wxSpinCtrlDouble", basic, 0, 360, 0));
    t.push_back(text("degrees", basic));

    t.push_back(box(wxID_ANY, "Parametric EQ", "scrolledWindow"));
    // A level reading has two lines, frequency and gain, and is 30 high. The readings with one
    // line, from Low Cut on, are 20 high.
    tremoloEqColumn(t, 24319, "Bass", kEqLevel, "100 Hz\n0 dB", {60, 30});
    tremoloEqColumn(t, 24320, "Mid A", kEqLevel, "240 Hz\n0 dB", {55, 30});
    tremoloEqColumn(t, 24321, "Mid B", kEqLevel, "770 Hz\n0 dB", {55, 30});
    tremoloEqColumn(t, 24322, "Treble", kEqLevel, "1200 Hz\n0 dB", {55, 30});
    tremoloEqColumn(t, 24323, "Low Cut", kEqLevel, "20 Hz", {55, 20});
    tremoloEqColumn(t, 24324, "Bass Freq", kEqShape, "100 Hz", {60, 20});
    tremoloEqColumn(t, 24325, "Mid A Freq", kEqShape, "100 Hz", {60, 20});
    tremoloEqColumn(t, 24326, "Mid A Q", kEqShape, "100 Hz", {60, 20});
    tremoloEqColumn(t, 24327, "Mid B Freq", kEqShape, "100 Hz", {60, 20});
    tremoloEqColumn(t, 24328, "Mid B Q", kEqShape, "100 Hz", {60, 20});
    tremoloEqColumn(t, 24329, "Treble Freq", kEqShape, "100 Hz", {60, 20});

    t.push_back(status("I/O Routing Option", "scrolledWindow", {140, 20}));
    t.push_back(choice(24330, "choice", "scrolledWindow", kTremoloRoutings, "Auto-Detect (default)"));

    const wxString ext = "External Control";
    // Unlike the other three boxes this one has an id of its own, so the test of the kept controls
    // can check it by number instead of by label.
    t.push_back(box(24313, ext, "scrolledWindow"));
    t.push_back(control(24331, "wxtyToggleButton", "check", ext, "Enable External Control", 0));
    // The id is out of line with its neighbours because 24336 to 24343 belong to the eight knobs
    // added by the loop at the end; 24344 is the next number after them.
    t.push_back(control(24344, "wxtyToggleButton", "m_ext_midi_clock", ext, "Sync to MIDI Clock", 0));
    t.push_back(text("Control Source", ext));
    t.push_back(choice(24332, "choice", ext, {"Control Input X", "Control Input Y", "Hub Expression Input"},
                       "Control Input X"));
    t.push_back(text("Control Destination", ext));
    t.push_back(
        choice(24333, "choice", ext, {"Tremolo Speed (default)", "Mapped To Knobs"}, "Tremolo Speed (default)"));
    t.push_back(text("Control Range", ext));
    // Range and minimum share the bounds 0 to 1023 but start at opposite ends, the range at 1023
    // and the minimum at 0.
    t.push_back(spin(24334, "wxSpinCtrlDouble", ext, 0, 1023, 1023));
    t.push_back(text("Control Minimum", ext));
    t.push_back(spin(24335, "wxSpinCtrlDouble", ext, 0, 1023, 0));
    t.push_back(text("Min Value", ext));
    t.push_back(text("Max Value", ext));
    // The column order here is not that of the basic knobs, where Level comes second.
    // KeptControlsPointAtTheirWindows repeats this list, and columns[n] has to agree with it.
    const wxString headers[] = {"Depth", "Speed", "Shape", "Level"};
    // Each column takes two ids, the even one for the minimum knob and the odd one for the
    // maximum. For n = 2, "Shape", they are 24340 and 24341.
    for (int n = 0; n < 4; ++n) {
        t.push_back(status(headers[n], ext, {65, 20}));
        t.push_back(knob(24336 + 2 * n, kUnnamed, ext, kWhite, {60, 60}));
        t.push_back(knob(24337 + 2 * n, kUnnamed, ext, kWhite, {60, 60}));
    }
    return t;
}

// Builds the controls without applying the looks, so the tests see the windows as the build leaves
// them. The one test about looks applies them itself.
class TremoloLayoutTest : public LayoutPanelTest {
protected:
    // The order is fixed: the base's SetUp has to run first because the build dereferences editor,
    // and the controls have to exist before the window is shown.
    void SetUp() override {
        LayoutPanelTest::SetUp();
        controls = orvel::buildTremoloControls(*editor);
        show();
    }

    // Pointers to windows and sizers that live under the editor. They are filled again for each
    // test, since every test gets its own fixture object.
    orvel::TremoloControls controls;
};

TEST_F(TremoloLayoutTest, BuildMatchesTheTableForEveryWindow) { expectLayout(tremoloLayout()); }

// Guards the indices behind the texts. The two speed choices share one list, so a start row set on
// the wrong one of them would show here as 2 and 5 exchanged.
TEST_F(TremoloLayoutTest, SpeedChoicesStartOnTheirOwnEntries) {
    EXPECT_EQ(controls.minSpeed->GetSelection(), 2);
    EXPECT_EQ(controls.maxSpeed->GetSelection(), 5);
    EXPECT_EQ(controls.effectType->GetCount(), 24u);
    EXPECT_EQ(controls.effectType->GetSelection(), 0);
    // Found by its exact text, which a lookup ignoring blanks would miss.
    EXPECT_EQ(controls.effectType->FindString("Bias ", true), 2);
    // The lookup compares whole strings, so neither "Bias " with its blank nor "Hot Bias" may
    // answer to the bare word.
    EXPECT_EQ(controls.effectType->FindString("Bias", true), wxNOT_FOUND);
}

// The flag that ends each row is true for the Hz, BPM and degrees fields and false for the two
// external control limits, 24334 and 24335.
TEST_F(TremoloLayoutTest, OnlyTheTempoAndDegreeFieldsReactToReturn) {
    expectSpinShapes(*editor,
                     {{24308, 70, true}, {24309, 70, true}, {24318, 60, true}, {24334, -1, false}, {24335, -1, false}});
    EXPECT_EQ(controls.tapButton->GetSize().GetWidth(), 80);
}

// The placements in which the tremolo differs from the modulation editor.
TEST_F(TremoloLayoutTest, SectionsSitWhereTheLayoutPlacesThem) {
    const orvel::TremoloControls& c = controls;
    const int acv = wxALIGN_CENTER_VERTICAL;
    const int ach = wxALIGN_CENTER_HORIZONTAL;
    // The scrolled window sits in the editor's own sizer, so it is looked up there. The items
    // below are searched for from the scrolled window's sizer instead.
    expectPlaced(*editor->GetSizer(), c.scrolledWindow, {"scrolled window", wxALL | wxEXPAND, 5});
    wxSizer& root = *c.scrolledWindow->GetSizer();
    // Sizers have no id or name to look up, so they are reached from a window they hold: sizerOf
    // starts at the window and outerOf goes one sizer further out.
    wxSizer* grid = outerOf(root, sizerOf(c.columns[0].label));
    // Stops the test here, because the next line dereferences grid.
    ASSERT_NE(grid, nullptr);
    // The legend is the grid's first cell. The index is a typed std::size_t because a plain 0
    // could also convert to the window and sizer pointers that other GetItem overloads take.
    wxSizer* legend = grid->GetItem(std::size_t{0})->GetSizer();
    wxSizer* knobRow = outerOf(root, sizerOf(c.m_depth));
    const std::vector<std::pair<const wxWindow*, Placement>> windows{
        {c.effectTypeLabel, {"effect label", acv | wxTOP | wxBOTTOM, 5}},
        {c.effectType, {"effect choice", wxALL | acv, 5}},
        {c.routingLabel, {"routing label", acv | wxTOP | wxBOTTOM, 5}},
        {c.minSpeed, {"Min Speed", ach | wxTOP, 3}},
        {c.maxSpeed, {"Max Speed", ach | wxRIGHT | wxTOP, 3}},
        {c.speedHz, {"Hz", wxALL | acv, 2}},
        {c.tapButton, {"Tap Tempo", wxALL | ach, 0}},
        {c.m_right_offset, {"Right Offset", wxALL | ach, 0}},
        {c.degrees, {"degrees", wxALL, 2}},
        {c.ext_control_enable, {"enable", wxRIGHT | wxTOP | wxBOTTOM, 5}},
        {c.m_ext_midi_clock, {"MIDI clock", acv | wxRIGHT | wxTOP | wxBOTTOM, 5}},
        {c.ext_control_dest, {"destination", wxALL | acv, 2}},
    };
    for (const auto& [window, placement] : windows) {
        expectPlaced(root, window, placement);
    }
    // These items are sizers, not windows, hence a second table. From the Depth knob the chain
    // runs outwards through its column, the knob row and the left column. The "Speed Controls" box
    // is reached as the parent of the Min Speed choice.
    const std::vector<std::pair<const wxSizer*, Placement>> sizers{
        {sizerOf(c.basicBox), {"Basic Controls", wxALL, 0}},
        {knobRow, {"knob row", ach | wxTOP | wxBOTTOM, 0}},
        {outerOf(root, knobRow), {"left column", acv | wxALL, 0}},
        {sizerOf(c.minSpeed->GetParent()), {"Speed Controls", ach | wxLEFT | wxBOTTOM, 5}},
        {sizerOf(c.minSpeed), {"speed range column", wxTOP | wxBOTTOM, 5}},
        {outerOf(root, sizerOf(c.m_right_offset)), {"right column", wxRIGHT | wxTOP | wxBOTTOM, 5}},
        {outerOf(root, sizerOf(c.m_mid_b_q)), {"EQ shape row", wxLEFT | wxRIGHT | wxBOTTOM, 5}},
        {sizerOf(c.extBox), {"External Control", wxLEFT | wxRIGHT | wxBOTTOM, 5}},
        {legend, {"legend", wxALL | acv, 5}},
    };
    for (const auto& [sizer, placement] : sizers) {
        expectPlaced(root, sizer, placement);
    }
    // The kept sizer and the one found through the box must be the same object; the placement
    // checked above then holds for extSizer too.
    EXPECT_EQ(c.extSizer, sizerOf(c.extBox));
}

// These three ids are the gaps in the numbering. Each other number from 24301 to 24344 belongs to
// a row of the table, so a new control that takes one of the gaps has to be taken off this list.
TEST_F(TremoloLayoutTest, UnusedIdsStayUnused) {
    for (const int id : {24314, 24316, 24317}) {
        EXPECT_EQ(editor->FindWindow(id), nullptr) << id;
    }
    EXPECT_EQ(controls.scrolledWindow->GetMinSize(), wxSize(500, 1400));
}

// The layout table looks only at windows, so two members of the same type that were swapped in
// TremoloControls would pass it. Comparing each member with its id catches that.
TEST_F(TremoloLayoutTest, KeptControlsPointAtTheirWindows) {
    const orvel::TremoloControls& c = controls;
    const std::vector<std::pair<const wxWindow*, int>> byId{
        {c.scrolledWindow, 24301},
        {c.effectType, 24302},
        {c.m_depth, 24303},
        {c.m_level, 24304},
        {c.m_shape, 24311},
        {c.m_mix, 24312},
        {c.minSpeed, 24305},
        {c.maxSpeed, 24306},
        {c.m_speed, 24307},
        {c.speedHz, 24308},
        {c.speedBpm, 24309},
        {c.tapButton, 24310},
        {c.m_right_offset, 24315},
        {c.degrees, 24318},
        {c.m_bass_level, 24319},
        {c.m_mid_a_level, 24320},
        {c.m_mid_b_level, 24321},
        {c.m_treble_level, 24322},
        {c.m_low_cut, 24323},
        {c.m_bass_shelf_frequency, 24324},
        {c.m_mid_a_frequency, 24325},
        {c.m_mid_a_q, 24326},
        {c.m_mid_b_frequency, 24327},
        {c.m_mid_b_q, 24328},
        {c.m_treble_shelf_frequency, 24329},
        {c.routing, 24330},
        {c.extBox, 24313},
        {c.ext_control_enable, 24331},
        {c.m_ext_midi_clock, 24344},
        {c.ext_control_source, 24332},
        {c.ext_control_dest, 24333},
        {c.control_range, 24334},
        {c.control_min, 24335},
    };
    for (const auto& [window, id] : byId) {
        ASSERT_NE(window, nullptr) << id;
        EXPECT_EQ(window->GetId(), id);
    }
    // The windows checked here by label have no id of their own in the table.
    EXPECT_EQ(c.effectTypeLabel->GetLabel(), "Effect Type");
    EXPECT_EQ(c.basicBox->GetLabel(), "Basic Controls");
    EXPECT_EQ(c.eqBox->GetLabel(), "Parametric EQ");
    EXPECT_EQ(c.routingLabel->GetLabel(), "I/O Routing Option");
    ASSERT_NE(c.extSizer, nullptr);
    EXPECT_EQ(c.extSizer->GetStaticBox(), c.extBox);

    // The readings have no id either, so each is identified by where it stands relative to its
    // knob.
    const std::vector<std::pair<wxWindow*, wxWindow*>> readings{
        {c.m_bass_level, c.m_bass_level_label},
        {c.m_mid_a_level, c.m_mid_a_level_label},
        {c.m_mid_b_level, c.m_mid_b_level_label},
        {c.m_treble_level, c.m_treble_level_label},
        {c.m_low_cut, c.m_low_cut_label},
        {c.m_bass_shelf_frequency, c.m_bass_shelf_frequency_label},
        {c.m_mid_a_frequency, c.m_mid_a_frequency_label},
        {c.m_mid_a_q, c.m_mid_a_q_label},
        {c.m_mid_b_frequency, c.m_mid_b_frequency_label},
        {c.m_mid_b_q, c.m_mid_b_q_label},
        {c.m_treble_shelf_frequency, c.m_treble_shelf_frequency_label},
    };
    const wxWindowList& eqChildren = c.eqBox->GetChildren();
    for (const auto& [knobWindow, reading] : readings) {
        ASSERT_NE(reading, nullptr) << knobWindow->GetId();
        // Creation order is knob, caption, reading, so a knob at index 3 needs its reading at 5.
        // IndexOf gives -1 for a window that is not in the box, which can never equal the right
        // side, as that is at least 1.
        EXPECT_EQ(eqChildren.IndexOf(reading), eqChildren.IndexOf(knobWindow) + 2) << knobWindow->GetId();
    }
    const wxString headers[] = {"Depth", "Speed", "Shape", "Level"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(c.columns[n].label->GetLabel(), headers[n]);
        EXPECT_EQ(c.columns[n].minimum->GetId(), 24336 + 2 * n);
        EXPECT_EQ(c.columns[n].maximum->GetId(), 24337 + 2 * n);
    }
}

// The font size is read before the looks are applied, so that the last checks compare against the
// size as built.
TEST_F(TremoloLayoutTest, LooksSetTheHeadingFontOnly) {
    const int builtPoints = editor->GetFont().GetPointSize();
    orvel::applyTremoloLooks(*editor, controls);
    // The element type is written out so that pointers to boxes and to labels can share one list.
    for (const wxWindow* heading : std::initializer_list<const wxWindow*>{
             controls.basicBox, controls.eqBox, controls.extBox, controls.effectTypeLabel, controls.routingLabel}) {
        EXPECT_EQ(heading->GetFont().GetPointSize(), 12) << heading->GetLabel();
    }
    // The Depth knob stands for the controls that are not headings: its font size and its accent
    // have to come through unchanged.
    EXPECT_EQ(controls.m_depth->GetFont().GetPointSize(), builtPoints);
    EXPECT_EQ(controls.m_depth->GetForegroundColour(), kBasicAccent);
}

}  // namespace
