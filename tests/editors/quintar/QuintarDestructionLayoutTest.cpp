// The "Desctruction Mixer" with its four nested groups and the mixer output
// as construction leaves them: every window against one table (ids,
// classes, parents, names, sizes, ranges, start values, tips, colours,
// labels, items), the hidden level-adjust row, and how each group arranges
// its rows and columns.

#include "QuintarLayoutCheck.h"
#include "QuintarTestRig.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

// Serves both as the outer panel's expected label and as the parent named in the rows of its
// direct children: the table names a parent group by its title, so the two must stay equal.
const wxString kMixer = "Desctruction Mixer";

// The flag for nesting decides three things together: a nested group hangs under the mixer, has
// the lighter role of kNestedGrey and carries an on/off switch; the outer one hangs under the
// scrolled window, uses kGroupGrey and has no switch.
ExpectedWindow mixerGroup(int id, const wxString& title, const wxString& name, bool nested) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.name = name;
    r.parent = nested ? kMixer : wxString("scrolledWindow");
    r.label = title;
    r.background = nested ? kNestedGrey : kGroupGrey;
    r.hasSwitch = nested;
    r.hasResetLink = false;
    return r;
}

// Captions share the id wxID_STATIC and the name "staticText", so only parent, text and position
// among the rows tell them apart. No size is set here; sized() adds one where the table fixes it.
ExpectedWindow mixerCaption(const wxString& parent, const wxString& text, const wxColour& colour = kWhite) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.label = text;
    r.foreground = colour;
    return r;
}

// Takes the row by value and returns the changed copy, so it can wrap any of the row builders
// inside an initializer list.
ExpectedWindow sized(ExpectedWindow r, const wxSize& size) {
    r.size = size;
    return r;
}

// The label is the same constant for each choice, whatever its items; what the user sees is
// covered by the items and the selected text. Routing Mode passes its own size, as it is wider
// than the others.
ExpectedWindow mixerChoice(int id, const wxString& parent, const wxString& name, std::vector<wxString> items,
                           const wxString& selected, const wxSize& size = wxSize(80, 22)) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.name = name;
    r.parent = parent;
    r.size = size;
    r.label = kChoiceLabel;
    r.displayMode = 0;
    r.items = std::move(items);
    r.selection = selected;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// The tip repeats the start value as a whole number, so a knob that starts at 127 must show "127"
// before anyone has turned it. Both colours are the knob's orange, not the colour of the panel
// behind.
ExpectedWindow mixerKnob(int id, const wxString& parent, const wxString& name, int value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = name;
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = value;
    r.toolTip = std::to_string(value);
    r.foreground = kKnobOrange;
    r.background = kKnobOrange;
    return r;
}

// Start value and range are left out of the row; EveryWindowAsBuilt checks them on the live
// sliders instead. The vertical sliders sit directly on the mixer and take its grey, the
// horizontal ones sit in a nested group and take that grey.
ExpectedWindow mixerSlider(int id, const wxString& parent, const wxString& name, bool vertical) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSingleSlider";
    r.name = name;
    r.parent = parent;
    r.size = vertical ? wxSize(30, 130) : wxSize(80, 30);
    r.foreground = kWhite;
    r.background = vertical ? kGroupGrey : kNestedGrey;
    return r;
}

// Value and shown text are given apart because they can differ: Low Cut holds position 0 but shows
// "10 Hz", while the level adjust shows its value as it is.
ExpectedWindow mixerSpin(int id, const wxString& parent, const wxString& name, std::pair<double, double> range,
                         double value, const wxString& shown) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSpin";
    r.name = name;
    r.parent = parent;
    r.size = wxSize(60, 22);
    r.range = range;
    r.value = value;
    r.shownText = shown;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// "Dry", the mix slider, "Wet".
void mixRow(Rows& rows, int id, const wxString& parent, const wxString& name) {
    // Only the left caption has a fixed size in the table; "Wet" is listed without one.
    rows.push_back(sized(mixerCaption(parent, "Dry"), wxSize(20, 22)));
    rows.push_back(mixerSlider(id, parent, name, false));
    rows.push_back(mixerCaption(parent, "Wet"));
}

// Rows follow the order in which the windows are made, with ids rising from 25371 to 25401 and the
// captions in between. A control added to the mixer needs its row here, or the count in
// EveryWindowAsBuilt no longer matches.
Rows expectedMixer() {
    // The position in this list is the number sent for the type: "Basic", the start choice, is 1
    // and "Gate, Fold, Octave" is 15. Reordering the items would change what a choice means to the
    // pedal.
    const std::vector<wxString> distortionTypes = {"Clean",
                                                   "Basic",
                                                   "Asymmetric",
                                                   "Hard Clip",
                                                   "Diode",
                                                   "Smooth Diode",
                                                   "Gated",
                                                   "Octave",
                                                   "Smooth Octave",
                                                   "Fold",
                                                   "More Fold",
                                                   "Fold Octave",
                                                   "Diode Octave",
                                                   "Fold, Smooth Octave",
                                                   "Gate, Diode, Octave",
                                                   "Gate, Fold, Octave"};
    Rows rows = {
        mixerGroup(25371, kMixer, "m_dm_panel", false),
        mixerCaption(kMixer, "Routing Mode"),
        mixerChoice(25372, kMixer, "m_dm_sp", {"Series", "Parallel"}, "Series", wxSize(100, 22)),
        // Ring Mod
        mixerGroup(25373, "Ring Mod", "m_rm_panel", true),
        mixerCaption("Ring Mod", "Type"),
        mixerChoice(25374, "Ring Mod", "m_dm_rm_type", {"Ring Mod", "Shift Up", "Shift Down"}, "Ring Mod"),
        mixerKnob(25375, "Ring Mod", "m_dm_rm_pitch", 127),
        mixerCaption("Ring Mod", "Pitch"),
        mixerKnob(25376, "Ring Mod", "m_dm_rm_mod", 0),
        mixerCaption("Ring Mod", "Mod Depth"),
    };
    // mixRow appends to the end, so each call has to stand between the inserts, right where the
    // group's mix slider belongs in the order.
    mixRow(rows, 25377, "Ring Mod", "m_dm_rm_level");
    rows.insert(rows.end(), {
                                mixerGroup(25378, "Distortion", "m_dist_panel", true),
                                mixerCaption("Distortion", "Type"),
                                mixerChoice(25379, "Distortion", "m_dm_dist_type", distortionTypes, "Basic"),
                                mixerCaption("Distortion", "Low Cut", kPaleYellow),
                                mixerSpin(25380, "Distortion", "m_dm_dist_hp", {0, 254}, 0, "10 Hz"),
                                mixerKnob(25381, "Distortion", "m_dm_dist_drive", 80),
                                mixerCaption("Distortion", "Drive"),
                                mixerKnob(25382, "Distortion", "m_dm_dist_drive_lfo", 0),
                                mixerCaption("Distortion", "LFO Depth"),
                                mixerKnob(25383, "Distortion", "m_dm_dist_lp", 0),
                                mixerCaption("Distortion", "High Cut"),
                                mixerCaption("Distortion", "Slew"),
                                mixerChoice(25384, "Distortion", "m_dm_dist_slew", {"Silicon", "Germanium"}, "Silicon"),
                            });
    mixRow(rows, 25385, "Distortion", "m_dm_dist_level");
    // Prepared here but added further down, after the "Adj." caption, where its id 25392 falls in
    // the sequence.
    ExpectedWindow read;
    read.id = 25392;
    read.className = "wxtyButton";
    read.name = "button";
    read.parent = "Bit Error";
    read.size = wxSize(20, 20);
    read.label = "R";
    // "Gate" here and "Low Cut" above have pale yellow captions; both controls write straight to
    // the processor even when user controls are ticked, as the tests of the sends show.
    rows.insert(rows.end(), {
                                mixerGroup(25386, "Bit Error", "m_be_panel", true),
                                mixerCaption("Bit Error", "Type"),
                                mixerChoice(25387, "Bit Error", "m_dm_be_type",
                                            {"Half", "Missing High", "Missing Low", "Single Bit"}, "Half"),
                                mixerCaption("Bit Error", "Depth"),
                                mixerChoice(25388, "Bit Error", "m_dm_be_bits",
                                            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1"),
                                mixerKnob(25389, "Bit Error", "m_dm_be_lp", 127),
                                mixerCaption("Bit Error", "High Cut"),
                                mixerKnob(25390, "Bit Error", "m_dm_be_gate", 0),
                                mixerCaption("Bit Error", "Gate", kPaleYellow),
                            });
    mixRow(rows, 25391, "Bit Error", "m_dm_be_level");
    ExpectedWindow status;
    status.id = 25396;
    status.className = "wxtyStatusLabel";
    status.name = "panel";
    status.parent = "Sample Rate";
    status.size = wxSize(60, 22);
    status.foreground = kWhite;
    status.background = kFill;
    // The switch starts off and has an empty label; the word "Clean" is a separate caption below
    // its slider.
    ExpectedWindow clean;
    clean.id = 25399;
    clean.className = "wxtyCustomToggle";
    clean.name = "m_dm_clean_enable";
    clean.parent = kMixer;
    clean.size = wxSize(22, 22);
    clean.label = "";
    clean.value = 0;
    clean.foreground = kWhite;
    clean.background = kFill;
    rows.insert(rows.end(), {
                                mixerCaption("Bit Error", "Adj."),
                                read,
                                mixerSpin(25393, "Bit Error", "m_be_level_adjust", {0, 15.999}, 0.5, "0.5"),
                                mixerGroup(25394, "Sample Rate", "m_srr_panel", true),
                                mixerKnob(25395, "Sample Rate", "m_dm_srr_rate", 127),
                                mixerCaption("Sample Rate", "Rate"),
                                status,
                                mixerKnob(25397, "Sample Rate", "m_dm_srr_mod", 0),
                                mixerCaption("Sample Rate", "Mod Depth"),
                            });
    mixRow(rows, 25398, "Sample Rate", "m_dm_srr_level");
    rows.insert(rows.end(), {
                                clean,
                                mixerSlider(25400, kMixer, "m_dm_clean_level", true),
                                mixerCaption(kMixer, "Clean"),
                                mixerCaption(kMixer, "Wet"),
                                mixerSlider(25401, kMixer, "m_dm_wd", true),
                                mixerCaption(kMixer, "Dry"),
                            });
    return rows;
}

using QuintarDestructionLayout = QuintarRig;

// Built without a pedal, so the state compared is what construction alone leaves. The tree is
// dumped into the failure message to show the actual windows next to the mismatches.
TEST_F(QuintarDestructionLayout, EveryWindowAsBuilt) {
    construct(nullptr);
    wxWindow& mixer = control<wxtyCustomPanel>(25371);
    const std::vector<LayoutMismatch> mismatches = checkLayout(*editor->GetScrolledWindow(), expectedMixer());
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches) << dumpLayout(mixer);
    // Every window of the mixer is in the table: nothing made beyond it.
    std::size_t windows = 0;
    // A std::function rather than an auto lambda, because the body calls itself by name to go down
    // into the nested groups.
    const std::function<void(const wxWindow&)> count = [&](const wxWindow& w) {
        for (const wxWindow* child : w.GetChildren()) {
            ++windows;
            count(*child);
        }
    };
    count(mixer);
    // The count covers the descendants but not the mixer panel itself, hence the one added: 58
    // windows below it against 59 rows.
    EXPECT_EQ(windows + 1, expectedMixer().size());

    // The sliders' start values and their range 0..254.
    for (const auto& [id, value] : std::vector<std::pair<int, int>>{
             {25377, 254}, {25385, 254}, {25391, 254}, {25398, 254}, {25400, 0}, {25401, 254}}) {
        auto& s = control<wxtyCustomSingleSlider>(id);
        // Read before the two writes below, which overwrite the start value. The four mix sliders
        // and wet/dry start at 254, the clean level at 0.
        EXPECT_EQ(s.GetValue(), value) << id;
        // Values outside the range are pulled to the nearest end, not refused: -10 becomes 0 and
        // 1000 becomes 254.
        s.SetValue(-10, true);
        EXPECT_EQ(s.GetValue(), 0) << id;
        s.SetValue(1000, true);
        EXPECT_EQ(s.GetValue(), 254) << id;
    }
}

// Hidden does not mean absent: the controls exist, answer to their ids and keep their row in the
// group's sizer, so the other tests can still drive them.
TEST_F(QuintarDestructionLayout, LevelAdjustRowIsMadeHidden) {
    construct(nullptr);
    wxWindow* field = editor->Control(25393);
    wxWindow* read = editor->Control(25392);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(field->IsShown());
    EXPECT_FALSE(read->IsShown());
    // "Adj." is the caption right before the button.
    const wxWindowList& siblings = read->GetParent()->GetChildren();
    // The caption has no id of its own, so it is found by its place among the children. This holds
    // only while it is made immediately before the button.
    const auto at = siblings.Find(read);
    ASSERT_NE(at->GetPrevious(), nullptr);
    EXPECT_EQ(at->GetPrevious()->GetData()->GetLabel(), "Adj.");
    EXPECT_FALSE(at->GetPrevious()->GetData()->IsShown());
    // Every other control of the bit-error group shows.
    EXPECT_TRUE(editor->Control(25391)->IsShown());
}

// Rows and columns of each group, top to bottom, as the groups describe
// them; placements are the editor's own and are not compared.
std::string arrangement(const wxSizer& sizer, int base) {
    // Ids in the outline count from the group's own id, so the routing choice 25372 appears as 1
    // under base 25371.
    std::string outline = sizerOutline(sizer, base);
    std::string kept;
    std::size_t from = 0;
    while (from < outline.size()) {
        std::size_t to = outline.find('\n', from);
        // For a last line without a newline, to is npos and the length is huge; substr then stops
        // at the end of the text.
        std::string line = outline.substr(from, to - from);
        const std::size_t open = line.find('(');
        const std::size_t close = line.find(") ");
        if (open != std::string::npos && close != std::string::npos) {
            // Removes from the first "(" through the ") " that closes it, so "a (b) c" becomes "a
            // c". A line without both marks is kept whole.
            line.erase(open, close + 2 - open);
        }
        kept += line + "\n";
        // When the outline ends in a newline, from lands on its size and the loop stops, so no
        // empty line is added at the end.
        from = to == std::string::npos ? outline.size() : to + 1;
    }
    return kept;
}

// Each group is compared on its own: in the mixer's outline a nested group is a single line, and
// its content is checked under its own id.
TEST_F(QuintarDestructionLayout, GroupsArrangeTheirRowsAndColumns) {
    construct(nullptr);
    struct Arranged {
        int id;
        const char* outline;
    };
    // The text must match to the character. Lines for controls without a label end in a space
    // after the number, so trimming trailing blanks here breaks the test. Captions and the button
    // appear under wxStaticText and wxButton, not under the class names used in the window table.
    const std::vector<Arranged> groups = {
        // The routing row, then the four groups and the two output columns.
        {25371, R"(spacer 5x10
row
  wxStaticText static Routing Mode
  wxtyCustomChoice 1 Pitch Detect Input 1
row
  wxtyCustomPanel 2 Ring Mod
  wxtyCustomPanel 7 Distortion
  wxtyCustomPanel 15 Bit Error
  wxtyCustomPanel 23 Sample Rate
  column
    wxtyCustomToggle 28 
    wxtyCustomSingleSlider 29 
    wxStaticText static Clean
  column
    wxStaticText static Wet
    wxtyCustomSingleSlider 30 
    wxStaticText static Dry
)"},
        {25373, R"(spacer 5x10
row
  wxStaticText static Type
  wxtyCustomChoice 1 Pitch Detect Input 1
row
  column
    wxtyColorKnob 2 
    wxStaticText static Pitch
  column
    wxtyColorKnob 3 
    wxStaticText static Mod Depth
row
  wxStaticText static Dry
  wxtyCustomSingleSlider 4 
  wxStaticText static Wet
)"},
        {25378, R"(spacer 5x10
row
  wxStaticText static Type
  wxtyCustomChoice 1 Pitch Detect Input 1
  wxStaticText static Low Cut
  wxtyCustomSpin 2 
row
  column
    wxtyColorKnob 3 
    wxStaticText static Drive
  column
    wxtyColorKnob 4 
    wxStaticText static LFO Depth
  column
    wxtyColorKnob 5 
    wxStaticText static High Cut
row
  wxStaticText static Slew
  wxtyCustomChoice 6 Pitch Detect Input 1
row
  wxStaticText static Dry
  wxtyCustomSingleSlider 7 
  wxStaticText static Wet
)"},
        {25386, R"(spacer 5x10
row
  wxStaticText static Type
  wxtyCustomChoice 1 Pitch Detect Input 1
row
  wxStaticText static Depth
  wxtyCustomChoice 2 Pitch Detect Input 1
row
  column
    wxtyColorKnob 3 
    wxStaticText static High Cut
  column
    wxtyColorKnob 4 
    wxStaticText static Gate
row
  wxStaticText static Dry
  wxtyCustomSingleSlider 5 
  wxStaticText static Wet
row
  wxStaticText static Adj.
  wxButton 6 R
  wxtyCustomSpin 7 
)"},
        {25394, R"(spacer 5x10
row
  column
    wxtyColorKnob 1 
    wxStaticText static Rate
    wxtyStatusLabel 2 
  column
    wxtyColorKnob 3 
    wxStaticText static Mod Depth
row
  wxStaticText static Dry
  wxtyCustomSingleSlider 4 
  wxStaticText static Wet
)"},
    };
    // One id serves to find the panel, to set the base for the numbers and to mark the failing
    // group in the trace.
    for (const Arranged& g : groups) {
        SCOPED_TRACE(g.id);
        EXPECT_EQ(arrangement(*control<wxtyCustomPanel>(g.id).GetSizer(), g.id), g.outline);
    }
}

}  // namespace
}  // namespace orvel::test
