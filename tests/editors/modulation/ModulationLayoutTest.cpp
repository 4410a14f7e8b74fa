// The flanger, phaser and chorus editor's controls right after the build, and
// the looks each model then gives them.

#include "LayoutRows.h"

#include "editors/modulation/ModulationLayout.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/tglbtn.h>

namespace {

using namespace orvel::test::layout;
using orvel::test::ExpectedWindow;

// These tests build the modulation editor's controls once per test and check the result from
// several sides. builtLayout is the expected window table, and the tests after it cover what that
// table leaves out: wrapped captions, spin field shapes, sizer placements, unique names and the
// pointers kept in ModulationControls. The last suite inherits the same build, applies one model's
// looks on top and checks what changed and what stayed. Ids, names and captions are repeated
// between the table and the pointer checks, so a control that is added or renumbered has to be
// updated in both.
const wxColour kBuiltAccent(255, 53, 53);

// The first entry is also the selection builtLayout expects right after the build.
const std::vector<wxString> kEffects{
    "Classic Flange/Chorus", "Shadow Flange", "Thru-Zero",      "Resonator 1",    "Resonator 2",    "Dual Chorus",
    "Quad Chorus",           "Vibe",          "4-Stage Phaser", "6-Stage Phaser", "8-Stage Phaser", "12-Stage Phaser",
};
// As with the effects, the expected initial selection is the first entry, here the one marked as
// default.
const std::vector<wxString> kRoutings{
    "Auto-Detect (default)",     "Mono Input, Stereo Effect",   "Stereo Input, Mono Effect",
    "Mono Effect, Dry Through",  "Mono Effect, Doubled Output", "Sidechain Envelope",
    "External Loop, pre-Effect", "External Loop, post-Effect",  "True Stereo",
};

// The ten knobs under "Basic Controls", which take the model's accent.
const std::vector<wxString> kBasicKnobs{"m_depth",    "m_delay_freq", "m_mix",     "m_output",     "m_speed",
                                        "m_feedback", "m_lo_retain",  "m_tremolo", "m_mod_source", "m_stereo_spread"};

// A knob column of "Basic Controls" and its nested groups: the caption shows
// the knob's tool tip too.
void basicColumn(std::vector<ExpectedWindow>& t, int id, const wxString& name, const wxString& caption,
                 const wxString& parent) {
    // The knob goes in before its caption because the table follows creation order; other tests
    // also find a caption as the window right after its knob.
    t.push_back(knob(id, name, parent, kBuiltAccent));
    t.push_back(text(caption, parent, "127"));
}

// A knob column of "Parametric EQ": knob, caption without tool tip, reading.
void eqColumn(std::vector<ExpectedWindow>& t, int id, const wxString& name, const wxString& caption,
              const wxColour& colour, const wxString& reading, const wxSize& readingSize) {
    // The reading comes third in each column, two places after its knob, and
    // KeptControlsPointAtTheirWindows relies on that distance. The colour is a parameter because
    // the two rows of knobs differ: kEqLevel for the first and kEqShape for the second.
    t.push_back(knob(id, name, "Parametric EQ", colour));
    t.push_back(text(caption, "Parametric EQ"));
    t.push_back(status(reading, "Parametric EQ", readingSize));
}

// Every window the build creates, in creation order.
std::vector<ExpectedWindow> builtLayout() {
    // Parents are given by name or label, so a box's label here has to match the parent text of
    // the rows inside it. Ids do not follow creation order: 24005 and 24006 come before 24004, and
    // 24047 before 24016. Rows must therefore be placed by when the window is created, not sorted
    // by id.
    std::vector<ExpectedWindow> t;
    t.push_back(scrolled(24000));
    t.push_back(status("Effect Type", "scrolledWindow", {140, 20}));
    t.push_back(choice(24001, "choice", "scrolledWindow", kEffects, "Classic Flange/Chorus"));

    // Boxes are created with wxID_ANY, so their label is what identifies them, both here and in
    // the pointer checks.
    t.push_back(box(wxID_ANY, "Basic Controls", "scrolledWindow"));
    basicColumn(t, 24002, "m_depth", "Depth", "Basic Controls");
    basicColumn(t, 24003, "m_delay_freq", "Delay", "Basic Controls");
    basicColumn(t, 24005, "m_mix", "Mix", "Basic Controls");
    basicColumn(t, 24006, "m_output", "Output", "Basic Controls");
    // A nested box is created in the middle of its parent's controls: its own children follow at
    // once, and then the parent's sequence resumes with Feedback.
    t.push_back(box(wxID_ANY, "Speed/Tap Tempo", "Basic Controls"));
    basicColumn(t, 24004, "m_speed", "Speed", "Speed/Tap Tempo");
    // Created at 0 below their minimums; the toolkit decides what they show.
    t.push_back(spin(24020, "wxSpinCtrlDouble", "Speed/Tap Tempo", 0.1, 10));
    t.push_back(text("Hz", "Speed/Tap Tempo"));
    t.push_back(spin(24021, "wxSpinCtrlDouble", "Speed/Tap Tempo", 6, 400));
    t.push_back(text("BPM", "Speed/Tap Tempo"));
    t.push_back(control(24012, "wxtyButton", "button", "Speed/Tap Tempo", "Tap"));
    basicColumn(t, 24007, "m_feedback", "Feedback (Resonance)", "Basic Controls");
    basicColumn(t, 24008, "m_lo_retain", "Lo Retain", "Basic Controls");
    basicColumn(t, 24009, "m_tremolo", "Tremolo", "Basic Controls");
    basicColumn(t, 24010, "m_mod_source", "Mod Source", "Basic Controls");
    t.push_back(box(wxID_ANY, "Channel 2 Controls", "Basic Controls"));
    basicColumn(t, 24011, "m_stereo_spread", "Offset", "Channel 2 Controls");
    t.push_back(control(24013, "wxCheckBox", "check", "Channel 2 Controls", "Mix Invert", 0));
    t.push_back(control(24014, "wxCheckBox", "check", "Channel 2 Controls", "Trem. Invert", 0));
    // Unlike the Hz and BPM fields, this one has a starting value of 0 that lies inside its range
    // of 0 to 360, so the row can state it.
    t.push_back(spin(24015, "wxSpinCtrlDouble", "Channel 2 Controls", 0, 360, 0));
    t.push_back(text("deg.", "Channel 2 Controls"));

    t.push_back(box(wxID_ANY, "Parametric EQ", "scrolledWindow"));
    // Readings with two lines, frequency over level, are 30 high; those with a single line are 20
    // high, starting with Low Cut.
    eqColumn(t, 24030, "m_bass_level", "Bass", kEqLevel, "100 Hz\n0 dB", {60, 30});
    eqColumn(t, 24031, "m_mid_a_level", "Mid A", kEqLevel, "240 Hz\n0 dB", {55, 30});
    eqColumn(t, 24032, "m_mid_b_level", "Mid B", kEqLevel, "770 Hz\n0 dB", {55, 30});
    eqColumn(t, 24033, "m_treble_level", "Treble", kEqLevel, "1200 Hz\n0 dB", {55, 30});
    eqColumn(t, 24034, "m_low_cut", "Low Cut", kEqLevel, "20 Hz", {55, 20});
    // The six readings of the second row all start as "100 Hz", Q included.
    eqColumn(t, 24035, "m_bass_shelf_frequency", "Bass Freq", kEqShape, "100 Hz", {60, 20});
    eqColumn(t, 24036, "m_mid_a_frequency", "Mid A Freq", kEqShape, "100 Hz", {60, 20});
    eqColumn(t, 24037, "m_mid_a_q", "Mid A Q", kEqShape, "100 Hz", {60, 20});
    eqColumn(t, 24038, "m_mid_b_frequency", "Mid B Freq", kEqShape, "100 Hz", {60, 20});
    eqColumn(t, 24039, "m_mid_b_q", "Mid B Q", kEqShape, "100 Hz", {60, 20});
    eqColumn(t, 24040, "m_treble_shelf_frequency", "Treble Freq", kEqShape, "100 Hz", {60, 20});

    // The routing label and choice are children of the scrolled window itself, not of a box, just
    // like the effect type pair at the top.
    t.push_back(status("I/O Routing Option", "scrolledWindow", {140, 20}));
    t.push_back(choice(24017, "choice", "scrolledWindow", kRoutings, "Auto-Detect (default)"));

    // One string serves as both the box's label and the parent of the rows below, so the two
    // cannot drift apart.
    const wxString ext = "External Control";
    t.push_back(box(wxID_ANY, ext, "scrolledWindow"));
    t.push_back(control(24047, "wxtyToggleButton", "ext_control_enable", ext, "Enable External Control", 0));
    t.push_back(control(24016, "wxtyToggleButton", "ext_midi_clock", ext, "Sync to MIDI Clock", 0));
    t.push_back(text("Control Source", ext));
    t.push_back(choice(24048, "ext_control_source", ext, {"Control Input X", "Control Input Y", "Hub Expression Input"},
                       "Control Input X"));
    t.push_back(text("Control Destination", ext));
    t.push_back(choice(24049, "ext_control_dest", ext, {"Direct Modulation (default)", "Mapped To Knobs"},
                       "Direct Modulation (default)"));
    t.push_back(text("Control Range", ext));
    // The two fields start at opposite ends of the same limits, 1023 here and 0 for the minimum,
    // so together they span the full range at first.
    t.push_back(spin(24058, "control_range", ext, 0, 1023, 1023));
    t.push_back(text("Control Minimum", ext));
    t.push_back(spin(24059, "control_min", ext, 0, 1023, 0));
    t.push_back(text("Min Value", ext));
    t.push_back(text("Max Value", ext));
    const wxString headers[] = {"Depth", "Speed", "Mix", "Tone"};
    // Each target column takes two neighbouring ids, even for the minimum and odd for the maximum.
    // For n = 2 that gives 24054 and 24055, and the last column ends at 24057, directly below
    // control_range at 24058. A fifth column would collide with that id.
    for (int n = 0; n < 4; ++n) {
        t.push_back(status(headers[n], ext, {65, 20}));
        t.push_back(knob(24050 + 2 * n, wxString::Format("extmin_%d", n), ext, kWhite, {60, 60}));
        t.push_back(knob(24051 + 2 * n, wxString::Format("extmax_%d", n), ext, kWhite, {60, 60}));
    }
    return t;
}

// Fixture for all tests here: each test gets a freshly built editor, so changes made by one cannot
// reach another.
class ModulationLayoutTest : public LayoutPanelTest {
protected:
    // The order matters: the build needs the editor, so the base set-up runs first, and show()
    // comes last so that the window is shown with its controls already in place.
    void SetUp() override {
        LayoutPanelTest::SetUp();
        controls = orvel::buildModulationControls(*editor);
        show();
    }

    // Filled by SetUp from the build's return value; the tests reach windows through it instead of
    // searching by id.
    orvel::ModulationControls controls;
};

// Captions are wrapped at 60 pixels (the legends at 40), so their texts are
// compared with the wrapping's line breaks taken out.
TEST_F(ModulationLayoutTest, BuildMatchesTheTableForEveryWindow) {
    std::vector<ExpectedWindow> table = builtLayout();
    std::vector<wxString> captions;
    for (ExpectedWindow& row : table) {
        // The expected text is saved before the row's label is cleared, so the table comparison no
        // longer holds a caption to its unwrapped text. Captions stay in table order, which is
        // creation order.
        if (row.className == "wxtyStaticText") {
            captions.push_back(*row.label);
            row.label.reset();
        }
    }
    expectLayout(table);
    // Comparing whole vectors checks the number and order of captions as well as their text, so a
    // missing or swapped caption fails here.
    EXPECT_EQ(unwrappedCaptions(*editor), captions);
    // Wrapping happened: two short words do not fit in 60 pixels.
    EXPECT_TRUE(controls.m_lo_retain->GetNextSibling()->GetLabel().Contains("\n"));
}

TEST_F(ModulationLayoutTest, OnlyTheTempoAndDegreeFieldsReactToReturn) {
    // The flag is true for the Hz, BPM and degree fields and false for the two control range
    // fields, whose ids are 24058 and 24059.
    expectSpinShapes(*editor,
                     {{24020, 70, true}, {24021, 70, true}, {24015, 60, true}, {24058, -1, false}, {24059, -1, false}});
}

TEST_F(ModulationLayoutTest, ScrolledWindowKeepsItsMinimumSize) {
    EXPECT_EQ(controls.scrolledWindow->GetMinSize(), wxSize(500, 1400));
    // GetItem does not search nested sizers by default, so this also requires the scrolled window
    // to sit directly in the editor's top sizer. The flags are compared for equality, so an extra
    // flag fails as well as a missing one.
    EXPECT_EQ(editor->GetSizer()->GetItem(controls.scrolledWindow)->GetFlag(), wxALL | wxEXPAND);
}

// The placements each layout gives as data; the table above cannot see them.
TEST_F(ModulationLayoutTest, SectionsSitWhereTheLayoutPlacesThem) {
    const orvel::ModulationControls& c = controls;
    const int acv = wxALIGN_CENTER_VERTICAL;
    expectPlaced(*editor->GetSizer(), c.scrolledWindow, {"scrolled window", wxALL | wxEXPAND, 5});
    wxSizer& root = *c.scrolledWindow->GetSizer();
    // The knob grid is found from the inside out: from a column header to the sizer holding it,
    // then to the sizer around that one.
    wxSizer* grid = outerOf(root, sizerOf(c.columns[0].label));
    // This must stop the test, since the next line dereferences grid.
    ASSERT_NE(grid, nullptr);
    // The explicit std::size_t selects the lookup by index; a plain 0 could also be a null window
    // or sizer pointer, and the call would be ambiguous. The first cell of the grid holds the
    // legend, ahead of the four target columns.
    wxSizer* legend = grid->GetItem(std::size_t{0})->GetSizer();
    // Each row pairs a window with a readable name, its sizer flags and its border. Repeated
    // structures are sampled: one target header stands for the four, for instance.
    const std::vector<std::pair<const wxWindow*, Placement>> windows{
        {c.effectTypeLabel, {"effect label", acv | wxLEFT | wxRIGHT, 5}},
        {c.effectType, {"effect choice", wxALL | acv, 5}},
        {c.routingLabel, {"routing label", acv | wxLEFT | wxRIGHT, 5}},
        {c.routing, {"routing choice", wxALL | acv, 5}},
        {c.speedHz, {"Hz", wxALL | acv, 2}},
        {c.speedBpm, {"BPM", wxALL | acv, 2}},
        {c.tapButton, {"Tap", wxALL | acv, 0}},
        {c.mixInvert, {"Mix Invert", wxALL, 5}},
        {c.tremInvert, {"Trem. Invert", wxALL, 5}},
        {c.degrees, {"deg.", wxALL | acv, 2}},
        {c.ext_control_enable, {"enable", acv | wxLEFT | wxRIGHT | wxBOTTOM, 5}},
        {c.ext_midi_clock, {"MIDI clock", acv | wxLEFT | wxRIGHT | wxBOTTOM, 5}},
        {c.ext_control_source, {"source", wxALL | acv, 2}},
        {c.control_min, {"control minimum", wxALL | acv, 2}},
        {c.columns[2].label, {"target header", wxALL | wxALIGN_CENTER_HORIZONTAL, 0}},
    };
    for (const auto& [window, placement] : windows) {
        expectPlaced(root, window, placement);
    }
    // Nested boxes are reached as the parent of a knob they contain, such as m_speed for
    // "Speed/Tap Tempo". The EQ rows are one level further out: a knob's sizer is its column, and
    // outerOf gives the row around that column.
    const std::vector<std::pair<const wxSizer*, Placement>> sizers{
        {sizerOf(c.basicBox), {"Basic Controls", wxALL, 0}},
        {sizerOf(c.m_speed->GetParent()), {"Speed/Tap Tempo", wxRIGHT | wxBOTTOM, 5}},
        {sizerOf(c.m_stereo_spread->GetParent()), {"Channel 2 Controls", acv | wxRIGHT | wxBOTTOM, 5}},
        {sizerOf(c.m_depth), {"Depth column", wxALL, 0}},
        {sizerOf(c.m_stereo_spread), {"Offset column", wxALL | acv, 0}},
        {sizerOf(c.eqBox), {"Parametric EQ", wxALL, 0}},
        {outerOf(root, sizerOf(c.m_bass_level)), {"EQ level row", wxRIGHT | wxBOTTOM, 5}},
        {outerOf(root, sizerOf(c.m_mid_b_q)), {"EQ shape row", wxRIGHT | wxTOP | wxBOTTOM, 5}},
        {sizerOf(c.extBox), {"External Control", wxRIGHT | wxTOP | wxBOTTOM, 5}},
        {grid, {"knob grid", wxALL, 5}},
        {legend, {"legend", wxALL | wxALIGN_BOTTOM, 5}},
        {sizerOf(c.columns[3].label), {"target column", wxALL | acv, 0}},
    };
    for (const auto& [sizer, placement] : sizers) {
        expectPlaced(root, sizer, placement);
    }
}

// The names set after creation find one window each from the editor, which
// the model looks rely on; the creation names are shared.
TEST_F(ModulationLayoutTest, NamesGivenAfterCreationAreUnique) {
    // Starts from a copy of the ten basic knob names and adds the others, so a knob added to
    // kBasicKnobs is checked here without further work.
    std::vector<wxString> names = kBasicKnobs;
    for (const char* name : {"m_bass_level",
                             "m_mid_a_level",
                             "m_mid_b_level",
                             "m_treble_level",
                             "m_low_cut",
                             "m_bass_shelf_frequency",
                             "m_mid_a_frequency",
                             "m_mid_a_q",
                             "m_mid_b_frequency",
                             "m_mid_b_q",
                             "m_treble_shelf_frequency",
                             "ext_control_enable",
                             "ext_midi_clock",
                             "ext_control_source",
                             "ext_control_dest",
                             "control_range",
                             "control_min",
                             "extmin_0",
                             "extmax_0",
                             "extmin_1",
                             "extmax_1",
                             "extmin_2",
                             "extmax_2",
                             "extmin_3",
                             "extmax_3"}) {
        names.emplace_back(name);
    }
    // Counts every match in the whole window tree, the editor included, with an explicit stack
    // instead of recursion. FindWindow would not do, because it returns one window and so hides a
    // duplicate.
    auto count = [&](const wxString& name) {
        int found = 0;
        std::vector<wxWindow*> pending{editor};
        while (!pending.empty()) {
            wxWindow* w = pending.back();
            pending.pop_back();
            found += w->GetName() == name ? 1 : 0;
            for (wxWindow* child : w->GetChildren()) {
                pending.push_back(child);
            }
        }
        return found;
    };
    for (const wxString& name : names) {
        EXPECT_EQ(count(name), 1) << name;
    }
    // The counterpart to the loop above: names passed at creation, such as "check" on both check
    // boxes, occur more than once and cannot be used to find one particular window.
    EXPECT_GT(count("staticText"), 1);
    EXPECT_GT(count("check"), 1);
}

// Each kept pointer holds the window the editor's code will address through
// it: a swapped pair would send one knob's value as another's.
TEST_F(ModulationLayoutTest, KeptControlsPointAtTheirWindows) {
    const orvel::ModulationControls& c = controls;
    // The table test ties ids to names and captions, and this list ties pointers to ids, so
    // together they show that each listed pointer leads to the control its row describes.
    const std::vector<std::pair<const wxWindow*, int>> byId{
        {c.scrolledWindow, 24000},
        {c.effectType, 24001},
        {c.m_depth, 24002},
        {c.m_delay_freq, 24003},
        {c.m_mix, 24005},
        {c.m_output, 24006},
        {c.m_speed, 24004},
        {c.speedHz, 24020},
        {c.speedBpm, 24021},
        {c.tapButton, 24012},
        {c.m_feedback, 24007},
        {c.m_lo_retain, 24008},
        {c.m_tremolo, 24009},
        {c.m_mod_source, 24010},
        {c.m_stereo_spread, 24011},
        {c.mixInvert, 24013},
        {c.tremInvert, 24014},
        {c.degrees, 24015},
        {c.m_bass_level, 24030},
        {c.m_mid_a_level, 24031},
        {c.m_mid_b_level, 24032},
        {c.m_treble_level, 24033},
        {c.m_low_cut, 24034},
        {c.m_bass_shelf_frequency, 24035},
        {c.m_mid_a_frequency, 24036},
        {c.m_mid_a_q, 24037},
        {c.m_mid_b_frequency, 24038},
        {c.m_mid_b_q, 24039},
        {c.m_treble_shelf_frequency, 24040},
        {c.routing, 24017},
        {c.ext_control_enable, 24047},
        {c.ext_midi_clock, 24016},
        {c.ext_control_source, 24048},
        {c.ext_control_dest, 24049},
        {c.control_range, 24058},
        {c.control_min, 24059},
    };
    for (const auto& [window, id] : byId) {
        // A null pointer ends the test here with the expected id in the message, before GetId is
        // called on it.
        ASSERT_NE(window, nullptr) << id;
        EXPECT_EQ(window->GetId(), id);
    }
    // These windows have no fixed id in the expected table, so they are recognised by their label
    // instead.
    const std::vector<std::pair<const wxWindow*, wxString>> byLabel{
        {c.effectTypeLabel, "Effect Type"}, {c.basicBox, "Basic Controls"},         {c.delayCaption, "Delay"},
        {c.eqBox, "Parametric EQ"},         {c.routingLabel, "I/O Routing Option"}, {c.extBox, "External Control"},
    };
    for (const auto& [window, label] : byLabel) {
        ASSERT_NE(window, nullptr) << label;
        EXPECT_EQ(window->GetLabel(), label);
    }
    ASSERT_NE(c.basicSizer, nullptr);
    EXPECT_EQ(c.basicSizer->GetStaticBox(), c.basicBox);
    const wxWindowList& basicChildren = c.basicBox->GetChildren();
    // The position is checked as well as the label: the caption that a model may rename has to be
    // the one created right after the delay knob.
    EXPECT_EQ(basicChildren.IndexOf(c.delayCaption), basicChildren.IndexOf(c.m_delay_freq) + 1);

    // Each reading is the one under its own knob (knob, caption, reading).
    const std::vector<std::pair<const wxWindow*, const wxWindow*>> readings{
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
    // Children are listed in creation order, so with three windows per column the Bass knob is at
    // 0, its caption at 1 and its reading at 2, and Mid A starts at 3.
    const wxWindowList& eqChildren = c.eqBox->GetChildren();
    for (const auto& [knobWindow, reading] : readings) {
        ASSERT_NE(reading, nullptr) << knobWindow->GetName();
        // Position has to decide here, because the six readings of the second row all say "100 Hz"
        // and a swap would not show in their labels. A reading outside this box gives wxNOT_FOUND,
        // which is -1 and can never equal the right side. The const_cast is there because IndexOf
        // takes a non-const pointer.
        EXPECT_EQ(eqChildren.IndexOf(const_cast<wxWindow*>(reading)),
                  eqChildren.IndexOf(const_cast<wxWindow*>(knobWindow)) + 2)
            << knobWindow->GetName();
    }
    const wxString headers[] = {"Depth", "Speed", "Mix", "Tone"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(c.columns[n].label->GetLabel(), headers[n]);
        // The same id rule as in builtLayout: column 3 must hold 24056 as its minimum and 24057 as
        // its maximum.
        EXPECT_EQ(c.columns[n].minimum->GetId(), 24050 + 2 * n);
        EXPECT_EQ(c.columns[n].maximum->GetId(), 24051 + 2 * n);
    }
}

// What one model is expected to look like. Only the texts that differ between models are fields;
// the first two column headers stay "Depth" and "Speed" and are checked as constants.
struct ModelLookCase {
    int model;
    wxColour accent;
    wxString delayCaption;
    // Expected text of columns[2]; the fourth header is that of columns[3].
    wxString thirdHeader;
    wxString fourthHeader;
};

// Adds a parameter to the layout fixture, so every case starts from a full build through the
// inherited SetUp. The TEST_F tests above belong to the base fixture and are not repeated per
// model.
class ModulationModelLooksTest : public ModulationLayoutTest, public ::testing::WithParamInterface<ModelLookCase> {};

TEST_P(ModulationModelLooksTest, AccentCaptionsAndHeadingFonts) {
    const ModelLookCase& look = GetParam();
    // Read before the looks are applied, as the reference for the last check, so the test does not
    // depend on the platform's default font size.
    const int builtPoints = editor->GetFont().GetPointSize();
    orvel::applyModulationModelLooks(*editor, controls, look.model);
    orvel::test::flushToolkitEvents();

    for (const wxString& name : kBasicKnobs) {
        // Looks the knob up by name, not through controls, which is only reliable because
        // NamesGivenAfterCreationAreUnique holds.
        const wxWindow* w = editor->FindWindow(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->GetForegroundColour(), look.accent) << name;
        // The accent is expected as both foreground and background, so setting only one of them
        // fails.
        EXPECT_EQ(w->GetBackgroundColour(), look.accent) << name;
    }
    // Only those ten: the equaliser and external-control knobs keep theirs.
    EXPECT_EQ(controls.m_bass_level->GetForegroundColour(), kEqLevel);
    // The samples cover one knob from each EQ row and one from the external controls, and look at
    // foreground and background in turn.
    EXPECT_EQ(controls.m_treble_shelf_frequency->GetBackgroundColour(), kEqShape);
    EXPECT_EQ(controls.columns[3].maximum->GetForegroundColour(), kWhite);

    EXPECT_EQ(controls.delayCaption->GetLabel(), look.delayCaption);
    EXPECT_EQ(controls.columns[0].label->GetLabel(), "Depth");
    EXPECT_EQ(controls.columns[1].label->GetLabel(), "Speed");
    EXPECT_EQ(controls.columns[2].label->GetLabel(), look.thirdHeader);
    EXPECT_EQ(controls.columns[3].label->GetLabel(), look.fourthHeader);

    // The five headings are the three outer boxes and the two labels that stand directly in the
    // scrolled window; the nested boxes are not in this list.
    for (const wxWindow* heading : std::initializer_list<const wxWindow*>{
             controls.basicBox, controls.eqBox, controls.extBox, controls.effectTypeLabel, controls.routingLabel}) {
        EXPECT_EQ(heading->GetFont().GetPointSize(), 12) << heading->GetLabel();
    }
    // m_depth is a child of basicBox, whose font has just been changed, so this checks that the
    // heading size has not reached the knobs inside the box.
    EXPECT_EQ(controls.m_depth->GetFont().GetPointSize(), builtPoints);
}

// Model 240 has the accent the build already uses, so the other three rows are the ones that show
// the knobs being recoloured. Only 241 renames the delay caption, and 242 keeps all the built
// texts and changes just the accent. The last argument names each case after its model, for
// example "model240"; GoogleTest needs these names to be unique, so a model can appear only once.
INSTANTIATE_TEST_SUITE_P(Models, ModulationModelLooksTest,
                         ::testing::Values(ModelLookCase{240, wxColour(255, 53, 53), "Delay", "Resonance", "Delay"},
                                           ModelLookCase{241, wxColour(0, 204, 204), "Frequency", "Resonance", "Shape"},
                                           ModelLookCase{242, wxColour(0, 74, 138), "Delay", "Mix", "Tone"},
                                           // Unknown models are black and keep the built captions.
                                           ModelLookCase{0, wxColour(0, 0, 0), "Delay", "Mix", "Tone"}),
                         [](const auto& testCase) { return "model" + std::to_string(testCase.param.model); });

}  // namespace
