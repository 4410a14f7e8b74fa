// The editor as construction leaves it: the configuration bar along the top
// (children of the editor, their names, items, start states and placement),
// the scrolled area with its rows of groups (titles, switches, names,
// backgrounds, the nested row of the mixer), and the "Knob Assignment" and
// "Master Controls" groups control by control.

#include "QuintarLayoutCheck.h"
#include "QuintarTestRig.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

using QuintarLayout = QuintarRig;

// Builds the expected row of a static text. The parent is taken as given, so a caller that passes
// "" as a stand-by has to replace it with a real window name before the rows are checked; the bar
// test does that in a loop.
ExpectedWindow caption(const wxString& parent, const wxString& text) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.name = "staticText";
    r.parent = parent;
    r.label = text;
    return r;
}

// Lets a row be written as one expression, inside a push_back or a return. The lambda runs before
// make returns, so capturing the caller's locals and parameters by reference is fine.
template <class Fill>
ExpectedWindow make(const Fill& fill) {
    // Starts from a default row; a field that the lambda does not set keeps its default.
    ExpectedWindow w;
    fill(w);
    return w;
}

// A page narrower than the bar: the row wraps, and the box that decides what
// every control sends stays inside the page.
TEST_F(QuintarLayout, OnANarrowPageTheBarWrapsAndKeepsUseUserControlsInSight) {
    construct(nullptr);
    // 700 pixels is too narrow for the whole bar. The Layout call and the flushed events must come
    // before any position is read, or the rectangles below could still be those of the old size.
    frame->SetClientSize(700, 600);
    frame->Layout();
    flushToolkitEvents();
    wxWindow* box = editor->Control(TY253_Quintar_Editor::kCheckBoxId);
    ASSERT_NE(box, nullptr);
    // Both sides use the editor's client coordinates, because the box is a child of the editor.
    // GetRight is the last column inside the box, so a box that ended exactly at the edge would
    // give the client width minus one.
    EXPECT_LE(box->GetRect().GetRight(), editor->GetClientSize().x);
    // 25301 is the first control of the bar, so a greater y means the box has moved to a later
    // line.
    EXPECT_GT(box->GetPosition().y, editor->Control(25301)->GetPosition().y) << "on a line of its own below";
}

// Checks the bar in three ways: the table of rows for what each control is and how it starts, the
// parent and state of single controls, and the sizer outline for order, flags and borders.
TEST_F(QuintarLayout, TheBarIsARowOfTheEditorsOwnControls) {
    construct(nullptr);
    const std::vector<wxString> configurations = {"Mono In, Mono->Stereo Process, Stereo Out",
                                                  "Stereo In, Mono->Stereo Process, Stereo Out",
                                                  "Stereo In, Stereo Process, Stereo Out"};
    // Both routing choices offer the same two items and differ in where they start: input on Mono
    // and output on Stereo, in line with the configuration selected first, "Mono In, Mono->Stereo
    // Process, Stereo Out".
    const std::vector<wxString> routings = {"Mono", "Stereo"};
    Rows rows;
    rows.push_back(caption("", "Configuration"));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25301;
        w.className = "wxtyChoice";
        w.name = "choice";
        w.items = configurations;
        w.selection = configurations[0];
    }));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25302;
        w.className = "wxtyButton";
        w.name = "button";
        w.label = "Save Config";
    }));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25303;
        w.className = "wxtyButton";
        w.name = "button";
        w.label = "Load Config";
    }));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25304;
        w.className = "wxtyButton";
        w.name = "button";
        w.label = "Force All";
    }));
    rows.push_back(caption("", "Input Routing"));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25305;
        w.className = "wxtyChoice";
        w.name = "m_routing_input";
        w.items = routings;
        w.selection = "Mono";
        w.foreground = kPaleYellow;
    }));
    rows.push_back(caption("", "Output Routing"));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25306;
        w.className = "wxtyChoice";
        w.name = "m_routing_output";
        w.items = routings;
        w.selection = "Stereo";
        w.foreground = kPaleYellow;
    }));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25307;
        w.className = "wxtyToggleButton";
        w.name = "m_dry_out";
        w.value = 0;
        w.label = "Dry Out";
    }));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25308;
        w.className = "wxCheckBox";
        w.name = "check";
        // The box starts ticked, so user controls are in use from the start.
        w.value = 1;
        w.label = "Use User Controls";
    }));
    rows.push_back(make([&](ExpectedWindow& w) {
        w.id = 25309;
        w.className = "wxtyScrolledWindow";
        w.name = "scrolledWindow";
    }));
    // Captions of the editor itself have the editor as parent: its name.
    for (ExpectedWindow& row : rows) {
        // In this table only the rows from caption() have a parent set; those from make() leave it
        // alone and are skipped here. Their parent is checked further down, by id.
        if (row.parent) {
            row.parent = editor->GetName();
        }
    }
    expectLayout(*editor, rows);

    // The ids 25301 to 25309 run without a gap, so a plain loop reaches each control of the bar
    // and the scrolled area. The null check is an ASSERT because the next line dereferences the
    // pointer.
    for (int id = 25301; id <= 25309; ++id) {
        ASSERT_NE(editor->Control(id), nullptr) << id;
        EXPECT_EQ(editor->Control(id)->GetParent(), editor) << id;
    }
    // "Dry Out" starts both released, as its row says, and disabled.
    EXPECT_FALSE(editor->Control(25307)->IsEnabled());
    EXPECT_EQ(editor->Control(25305)->GetSize().x, 60);
    EXPECT_EQ(editor->Control(25306)->GetSize().x, 60);

    // The bar's row (it wraps on a narrow page), then the scrolled area over
    // the full width.
    const std::string bar = R"((0, ALL|EXPAND, 5) row
  (0, ALL|CV, 5) wxStaticText static Configuration
  (0, ALL|CV, 5) wxChoice 1 
  (0, ALL|CV, 5) wxButton 2 Save Config
  (0, ALL|CV, 5) wxButton 3 Load Config
  (0, ALL|CV, 5) wxButton 4 Force All
  (0, ALL|CV, 5) wxStaticText static Input Routing
  (0, RIGHT|TOP|BOTTOM|CV, 5) wxChoice 5 
  (0, ALL|CV, 5) wxStaticText static Output Routing
  (0, RIGHT|TOP|BOTTOM|CV, 5) wxChoice 6 
  (0, ALL|CV, 5) wxToggleButton 7 Dry Out
  (0, ALL|CV, 5) wxCheckBox 8 Use User Controls
(1, EXPAND, 0) wxScrolledWindow 9 
)";
    // 25300 is the base taken off each id, so 25301 prints as 1 and 25309 as 9, while captions
    // print as "static". A control without a label leaves a space at the end of its line, which an
    // editor that strips trailing blanks would remove. The outline also names classes differently
    // from the table: 25301 is wxtyChoice there and wxChoice here.
    EXPECT_EQ(sizerOutline(*editor->GetSizer(), 25300), bar);

    // The cast gives null if the window is of another class, and the ASSERT then ends the test
    // before the scroll settings are read.
    auto* scrolled = dynamic_cast<wxScrolledWindow*>(editor->GetScrolledWindow());
    ASSERT_NE(scrolled, nullptr);
    EXPECT_EQ(scrolled->GetId(), 25309);
    EXPECT_TRUE(scrolled->HasFlag(wxVSCROLL));
    EXPECT_TRUE(scrolled->HasFlag(wxHSCROLL));
    EXPECT_EQ(scrolled->GetBorder(), wxBORDER_NONE);
    int unitX = 0;
    int unitY = 0;
    // One scroll unit is 10 pixels on each axis. A rate of 0 would turn scrolling off in that
    // direction even with the style flags set.
    scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
    EXPECT_EQ(unitX, 10);
    EXPECT_EQ(unitY, 10);
}

// One table of groups feeds both the layout rows and the loop after them, so a group that is added
// or renamed is changed there and in the outline text.
TEST_F(QuintarLayout, TheGroupsSitInTheirRows) {
    construct(nullptr);
    struct Group {
        // The ids between two groups belong to the controls inside the first: 25311 to 25317 are
        // the choices of 25310, and 25319 to 25326 the controls of 25318.
        int id;
        const char* title;
        bool hasSwitch;
        const char* name;  // "" : no name of the editor's
        // True for the four groups that sit inside 25371; it decides both the expected background
        // and the expected parent.
        bool nested;
    };
    const Group groups[] = {
        {25310, "Knob Assignment", false, "", false},
        {25318, "Master Controls", false, "m_master_panel", false},
        {25327, "Tremolo", true, "m_trem_panel", false},
        {25329, "Bad Cable", true, "m_bad_panel", false},
        {25335, "Vinyl Noise", true, "m_vinyl_panel", false},
        {25341, "Noise Gen.", true, "m_noise_panel", false},
        {25344, "Ladder Filter", true, "m_ladder_panel", false},
        {25350, "Compressor", true, "m_comp_panel", false},
        {25355, "Old Gear", true, "m_og_panel", false},
        {25371, "Desctruction Mixer", false, "m_dm_panel", false},
        {25373, "Ring Mod", true, "m_rm_panel", true},
        {25378, "Distortion", true, "m_dist_panel", true},
        {25386, "Bit Error", true, "m_be_panel", true},
        {25394, "Sample Rate", true, "m_srr_panel", true},
        {25402, "Time Based Effects", true, "m_tb_panel", false},
        {25433, "Glitch", true, "m_glitch_panel", false},
        {25449, "LFO", false, "m_lfo_panel", false},
        {25452, "Envelope", true, "m_env_panel", false},
        {25476, "External Control", true, "", false},
        {25489, "On/Off", false, "", false},
    };
    Rows rows;
    for (const Group& g : groups) {
        ExpectedWindow r;
        r.id = g.id;
        r.className = "wxtyCustomPanel";
        r.label = g.title;
        r.hasSwitch = g.hasSwitch;
        // No group has a reset link, so this is fixed here and not a column of the table.
        r.hasResetLink = false;
        r.background = g.nested ? kNestedGrey : kGroupGrey;
        rows.push_back(r);
    }
    expectLayout(*editor->GetScrolledWindow(), rows);

    // Checks what the rows above leave unset: the parent, the style bits and the name. The trace
    // adds the group's title to a failure, which would otherwise not tell which pass of the loop
    // it came from.
    for (const Group& g : groups) {
        SCOPED_TRACE(g.title);
        wxWindow* panel = editor->Control(g.id);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetParent(), g.nested ? editor->Control(25371) : editor->GetScrolledWindow());
        // The mask is 0x200000, 0x80000 and 0x10000 together. Comparing with the mask itself
        // requires all three bits, where a test for non-zero would accept one; other style bits
        // may be set freely.
        EXPECT_EQ(panel->GetWindowStyleFlag() & 0x290000, 0x290000);
        EXPECT_EQ(panel->GetExtraStyle(), 0);
        if (g.name[0] != '\0') {
            EXPECT_EQ(panel->GetName(), g.name);
        } else {
            // A group without a name in the table may have whatever name it got by default, as
            // long as it does not look like one of the editor's "m_" names.
            EXPECT_FALSE(panel->GetName().StartsWith("m_"));
        }
    }

    // A group alone on its line sits directly in the outer sizer, while groups side by side share
    // a row. The four nested groups are absent because they belong to the sizer of 25371. Ids are
    // again counted from 25300, so 25402 prints as 102.
    const std::string rowsOutline = R"((0, ALL, 0) wxtyCustomPanel 10 Knob Assignment
(0, ALL, 0) row
  (0, ALL|EXPAND, 0) wxtyCustomPanel 18 Master Controls
  (0, ALL|EXPAND, 0) wxtyCustomPanel 27 Tremolo
  (0, ALL|EXPAND, 0) wxtyCustomPanel 29 Bad Cable
(0, ALL, 0) row
  (0, ALL|EXPAND, 0) wxtyCustomPanel 35 Vinyl Noise
  (0, ALL|EXPAND, 0) wxtyCustomPanel 41 Noise Gen.
  (0, ALL|EXPAND, 0) wxtyCustomPanel 44 Ladder Filter
(0, ALL, 0) row
  (0, ALL|EXPAND, 0) wxtyCustomPanel 50 Compressor
  (0, ALL|EXPAND, 0) wxtyCustomPanel 55 Old Gear
(0, ALL, 0) wxtyCustomPanel 71 Desctruction Mixer
(0, ALL, 0) wxtyCustomPanel 102 Time Based Effects
(0, ALL, 0) row
  (0, ALL|EXPAND, 0) wxtyCustomPanel 133 Glitch
  (0, ALL|EXPAND, 0) wxtyCustomPanel 149 LFO
(0, ALL, 0) wxtyCustomPanel 152 Envelope
(0, ALL, 0) row
  (0, ALL|EXPAND, 0) wxtyCustomPanel 176 External Control
  (0, ALL|EXPAND, 0) wxtyCustomPanel 189 On/Off
)";
    EXPECT_EQ(sizerOutline(*editor->GetScrolledWindow()->GetSizer(), 25300), rowsOutline);

    // The mixer's nested row: the four groups, side by side, expanding.
    wxSizer* nestedRow = nullptr;
    for (const wxSizerItem* item : editor->Control(25371)->GetSizer()->GetChildren()) {
        // GetItem looks only at a sizer's direct items unless told to recurse, so this finds the
        // sizer that holds 25373 itself and not one further out.
        if (item->IsSizer() && item->GetSizer()->GetItem(editor->Control(25373)) != nullptr) {
            nestedRow = item->GetSizer();
        }
    }
    // Stays null when 25373 is not in a sizer directly below the mixer's own.
    ASSERT_NE(nestedRow, nullptr);
    for (const int id : {25373, 25378, 25386, 25394}) {
        // The same direct lookup, so all four groups must share this one row; a group moved to
        // another sizer gives null here.
        const wxSizerItem* item = nestedRow->GetItem(editor->Control(id));
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetFlag() & wxEXPAND, wxEXPAND) << id;
        EXPECT_EQ(item->GetBorder(), 0) << id;
    }
}

TEST_F(QuintarLayout, KnobAssignmentIsSevenCaptionedChoices) {
    construct(nullptr);
    // The order matters as much as the names, since a choice sends the position of the picked
    // item: "Mix" is 0, "LadderFrequency" 15 and "GlitchAutoDuty" 70. The two spaces after
    // "TbFeedbackLowCut" are part of the expected text.
    const std::vector<wxString> targets = {
        "Mix",
        "BassLevel",
        "BassFrequency",
        "MidLevel",
        "MidFrequency",
        "TrebleLevel",
        "TrebleFrequency",
        "Output",
        "TremoloDepth",
        "BadCableThreshold",
        "BadCableBounce",
        "BadCableNoise",
        "VinylNoiseLevel",
        "VinylScratchLevel",
        "NoiseLevel",
        "LadderFrequency",
        "LadderQ",
        "LadderDrive",
        "LadderLFODepth",
        "LadderSelfMod",
        "CompressorThreshold",
        "CompressorSpeed",
        "CompressorMakeup",
        "OldGearHighPass",
        "OldGearLowPass",
        "OldGearOutput",
        "OldGearBand[0]",
        "OldGearBand[1]",
        "OldGearBand[2]",
        "OldGearBand[3]",
        "OldGearBand[4]",
        "OldGearBand[5]",
        "OldGearBand[6]",
        "OldGearBand[7]",
        "DmMix",
        "RmPitch",
        "RmModDepth",
        "RmLevelMix",
        "DistortionDrive",
        "DistortionTone",
        "DistortionLfoDepth",
        "DistortionLevelMix",
        "BeTone",
        "SrrRate",
        "SrrModDepth",
        "SrrLevelMix",
        "TbLevel",
        "TbDelay",
        "TbFeedback",
        "TbDiffusion",
        "TbModDepth",
        "TbLfoRate",
        "TbLfoRateMin",
        "TbLfoRateMax",
        "TbModNoise",
        "TbFeedbackHighCut",
        "TbFeedbackLowCut  ",
        "TbSaturation",
        "TbCrinkleDepth",
        "TbCrinkleRate",
        "GlitchShiftMin",
        "GlitchShiftMax",
        "GlitchMix",
        "GlitchLevel",
        "LfoRate",
        "LfoRateMin",
        "LfoRateMax",
        "EnvGain",
        "EnvSpeed",
        "GlitchAutoRate",
        "GlitchAutoDuty",
    };
    // Checks the table itself first, so a line lost from it shows up as a wrong count and not as a
    // mismatch in each of the seven choices.
    ASSERT_EQ(targets.size(), 71u);
    struct Column {
        const char* caption;
        int id;
        const char* name;
    };
    // Listed from left to right. The space before "Mod Rate" is part of the caption and has to
    // match in both the rows and the outline.
    const Column columns[] = {
        {"Destruct Knob", 25311, "m_assign_destruct"}, {"Filter Knob", 25312, "m_assign_filter"},
        {"Mix Knob", 25313, "m_assign_mix"},           {"Vary Knob", 25314, "m_assign_vary"},
        {"Mod Shape", 25315, "m_assign_shape"},        {" Mod Rate", 25316, "m_assign_rate"},
        {"Mod Depth", 25317, "m_assign_depth"},
    };
    Rows rows;
    // The outline is built in the same loop as the rows, so both checks follow the one table of
    // columns.
    std::string outline = "(0, ALL|CH, 5) spacer 5x10\n(0, ALL|CH, 5) row\n";
    for (const Column& c : columns) {
        ExpectedWindow label = caption("Knob Assignment", c.caption);
        label.foreground = kWhite;
        rows.push_back(label);
        rows.push_back(make([&](ExpectedWindow& w) {
            w.id = c.id;
            w.className = "wxtyCustomChoice";
            w.name = c.name;
            w.parent = "Knob Assignment";
            w.size = wxSize(150, 22);
            // The label and the empty selection belong together: with nothing picked the choice
            // still shows this text, although it is not one of its 71 items.
            w.label = "Pitch Detect Input 1";
            w.items = targets;
            w.selection = "";
            w.foreground = kPaleYellow;
            w.background = kFill;
        }));
        outline += "  (0, LEFT|RIGHT|CV, 5) column\n";
        outline += std::string("    (0, ALL|CH, 5) wxStaticText static ") + c.caption + "\n";
        // Subtracts the same base that is passed to sizerOutline below, so 25311 becomes 1 and
        // 25317 becomes 7. The two must change together.
        outline += "    (0, ALL, 1) wxtyCustomChoice " + std::to_string(c.id - 25310) + " Pitch Detect Input 1\n";
    }
    expectLayout(*editor->Control(25310), rows);
    EXPECT_EQ(sizerOutline(*editor->Control(25310)->GetSizer(), 25310), outline);
}

TEST_F(QuintarLayout, MasterControlsAreFiveColumns) {
    construct(nullptr);
    // The range is the same for each knob; only the start value differs. 127 is the middle of 0 to
    // 254, and Mix starts at the top with 254. The tip is the start value written as text.
    const auto knob = [](int id, const char* name, double value, const char* tip) {
        return make([&](ExpectedWindow& w) {
            w.id = id;
            w.className = "wxtyColorKnob";
            w.name = name;
            w.parent = "Master Controls";
            w.size = wxSize(60, 50);
            w.range = std::pair{0.0, 254.0};
            w.value = value;
            w.toolTip = tip;
            w.foreground = kKnobOrange;
            w.background = kKnobOrange;
        });
    };
    // Each spin starts at the top of its range, so high serves as the value too. The shown text is
    // passed separately because it need not be the value: Bass holds 275 and shows "275 Hz", but
    // Mid holds 254 and shows "2500 Hz".
    const auto spin = [](int id, const char* name, double low, double high, const char* shown) {
        return make([&](ExpectedWindow& w) {
            w.id = id;
            w.className = "wxtyCustomSpin";
            w.name = name;
            w.parent = "Master Controls";
            w.size = wxSize(60, 22);
            w.range = std::pair{low, high};
            w.value = high;
            w.foreground = kWhite;
            w.background = kFill;
            w.shownText = shown;
        });
    };
    const auto label = [](const char* text) {
        ExpectedWindow r = caption("Master Controls", text);
        r.foreground = kWhite;
        return r;
    };
    // Within a column the order is knob, caption, spin. Mix and Output have no spin, which makes
    // 13 rows for five columns.
    const Rows rows = {
        knob(25319, "m_mix", 254, "254"),
        label("Mix"),
        knob(25320, "m_bass", 127, "127"),
        label("Bass"),
        spin(25321, "m_bass_frequency", 25, 275, "275 Hz"),
        knob(25322, "m_mid", 127, "127"),
        label("Mid"),
        spin(25323, "m_mid_frequency", 0, 254, "2500 Hz"),
        knob(25324, "m_treble", 127, "127"),
        label("Treble"),
        spin(25325, "m_treble_frequency", 0, 254, "6000 Hz"),
        knob(25326, "m_output", 127, "127"),
        label("Output"),
    };
    expectLayout(*editor->Control(25318), rows);
    for (const int id : {25321, 25323, 25325}) {
        // Both bits of the mask, 0x4000 and 0x400, must be set on each spin; the rest of the style
        // is left open.
        EXPECT_EQ(editor->Control(id)->GetWindowStyleFlag() & 0x4400, 0x4400) << id;
    }

    const std::string outline = R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, LEFT|RIGHT|CV, 5) column
    (0, ALL|CH, 1) wxtyColorKnob 1 
    (0, ALL|CH, 1) wxStaticText static Mix
  (0, LEFT|RIGHT|CV, 5) column
    (0, ALL|CH, 1) wxtyColorKnob 2 
    (0, ALL|CH, 1) wxStaticText static Bass
    (0, ALL|CH, 1) wxtyCustomSpin 3 
  (0, LEFT|RIGHT|CV, 5) column
    (0, ALL|CH, 1) wxtyColorKnob 4 
    (0, ALL|CH, 1) wxStaticText static Mid
    (0, ALL|CH, 1) wxtyCustomSpin 5 
  (0, LEFT|RIGHT|CV, 5) column
    (0, ALL|CH, 1) wxtyColorKnob 6 
    (0, ALL|CH, 1) wxStaticText static Treble
    (0, ALL|CH, 1) wxtyCustomSpin 7 
  (0, LEFT|RIGHT|CV, 5) column
    (0, ALL|CH, 1) wxtyColorKnob 8 
    (0, ALL|CH, 1) wxStaticText static Output
)";
    // Here the base is the group's own id, 25318, so its controls print as 1 for 25319 up to 8 for
    // 25326.
    EXPECT_EQ(sizerOutline(*editor->Control(25318)->GetSizer(), 25318), outline);
}

}  // namespace
}  // namespace orvel::test
