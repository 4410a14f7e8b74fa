// The spring editor's panel as it stands right after construction, before any
// read: the whole window tree against the layout tables, then what a table
// row cannot say (where the hidden group leaves no room, fonts, spin steps,
// widths, the minimum-size line).

#include "PanelRows.h"

#include "editors/distortion_spring/SpringLayout.h"
#include "editors/distortion_spring/TY24X_Spring_Editor.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/TraceLines.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <string>
#include <vector>

namespace {

using orvel::SpringControls;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::pedal_rows::append;
using orvel::test::pedal_rows::group;
using orvel::test::pedal_rows::kExternal;
using orvel::test::pedal_rows::kGrey;
using orvel::test::pedal_rows::kOrange;
using orvel::test::pedal_rows::kWhite;
using orvel::test::pedal_rows::toggle;
using Rows = std::vector<ExpectedWindow>;
using Texts = std::vector<wxString>;

// Knobs in the basic, reverb and tremolo groups carry this colour. The shelf knobs are orange and
// the external control knobs white, so a knob placed with the wrong group's settings fails on its
// colour too.
const wxColour kWheat(245, 222, 179);

// ---- Row makers ---------------------------------------------------------------

// No knob has a window name of its own (the knob's constructor gives none);
// every one reaches 254 at most.
ExpectedWindow springKnob(int id, const wxString& parent, const wxColour& colour, double value,
                          wxSize size = {60, 55}) {
    // The size defaults to 60 by 55, which fits the knobs in the upper groups. The external
    // control columns pass 60 by 60 instead.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = "";
    r.parent = parent;
    r.size = size;
    r.range = std::pair{0.0, 254.0};
    r.value = value;
    // The expected tip is derived from the value, so the two cannot drift apart in the table: 127
    // gives "127" and 0 gives "0", with no trailing decimals.
    r.toolTip = wxString::Format("%g", value);
    r.foreground = colour;
    r.background = colour;
    return r;
}

// A plain label or a caption; `label` empty leaves the text to a check of its own.
ExpectedWindow springText(const wxString& parent, const wxString& label, const wxString& tip = "") {
    ExpectedWindow r;
    // Labels and captions share this one id, so an id alone cannot tell them apart. Tests that
    // need a particular one reach it as the sibling of a control with its own id.
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    // Left unset rather than set to an empty text, because an empty expected label would claim
    // that the window shows nothing. The two shelf captions depend on this.
    if (!label.empty()) {
        r.label = label;
    }
    r.toolTip = tip;
    return r;
}

// A knob followed by its caption, whose tip is always "127".
Rows knobBlock(int id, const wxString& parent, const wxColour& colour, double value, const wxString& caption) {
    // The knob comes first because the table follows creation order. The caption's tip is fixed
    // text and does not follow `value`, so a knob at 0 is still paired with a caption tip of
    // "127".
    return {springKnob(id, parent, colour, value), springText(parent, caption, "127")};
}

ExpectedWindow springChoice(int id, const wxString& parent, const Texts& items, const wxString& selection) {
    // The selection is given as the item's text, so a row can be read without counting items. The
    // two Tap Tempo choices pass an empty text, which matches no item in their lists: they start
    // with nothing selected.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyChoice";
    r.name = "choice";
    r.parent = parent;
    r.items = items;
    r.selection = selection;
    return r;
}

ExpectedWindow springSpin(int id, const wxString& name, const wxString& parent, double minimum, double maximum,
                          double value) {
    // A row holds the range and the value only. Step, digits, style flags and width are compared
    // in SpinControlsStepAndTakeEnterAsTheirKindSays, so a new spin control needs an entry there
    // as well.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = name;
    r.parent = parent;
    r.range = std::pair{minimum, maximum};
    r.value = value;
    return r;
}

// ---- The tables, group by group ---------------------------------------------------

const Texts kSpringEngines = {"Short",           "Long",         "Tank",   "Tiny Tank",        "Triple Spring",
                              "Space Spring",    "Drip Machine", "Hall S", "Trash Can Spring", "Oskaran Yelvin",
                              "Oskaran Outboard"};
const Texts kRoutings = {"Auto-Detect (Default)", "Mono to Stereo", "Stereo In, Stereo Out",
                         "Mono w/ Dry Through",   "Sum to Mono",    "External Loop Pre-Effect"};
const Texts kSizes = {"Extra Small", "Small", "Medium", "Large", "Extra Large", "Engine Custom"};
// One list serves four choices: normal and alternate for both the Dwell and the Tone knob. A
// change here therefore changes the expectation for all four.
const Texts kAssignments = {"Dwell (Drive)", "Tone (Treble)", "Time",           "Bass",
                            "Diffusion",     "Mod Rate",      "Mod Depth",      "Spring Size",
                            "Tremolo Depth", "Tremolo Rate",  "Tremolo Offset", "Beat Division"};

// Each of these captions is used twice, as the label of the group's own row and as the parent
// named by the rows inside it. A single constant keeps the two in step when a caption changes.
const wxString kBasic = "Basic Controls";
const wxString kReverb = "Reverb Controls";
const wxString kSecret = "Super Secret non-Orvel Params!";
const wxString kTremolo = "Tremolo Controls";
const wxString kTap = "Tap Tempo";

// Holds just what differs between knobs of one group. Parent, colour and starting value are the
// same for the whole loop and are passed to knobBlock there.
struct KnobRow {
    int id;
    const char* caption;
};

Rows engineToReverb() {
    // The routing choice (24717) is created before the spring size (24715).
    Rows rows = {
        group("Spring Reverb Engine"),
        springChoice(24702, "Spring Reverb Engine", kSpringEngines, "Short"),
        group("I/O Routing Option"),
        springChoice(24717, "I/O Routing Option", kRoutings, "Auto-Detect (Default)"),
        group(kBasic),
        springText(kBasic, "Spring Size"),
        springChoice(24715, kBasic, kSizes, "Medium"),
    };
    // The first entry spells out KnobRow so that the element type of the list can be deduced; the
    // bare braces after it could not supply one. Four knobs with a caption each add eight rows.
    for (const KnobRow& k : {KnobRow{24703, "Mix"}, {24704, "Level"}, {24705, "Dwell"}, {24706, "Tone"}}) {
        append(rows, knobBlock(k.id, kBasic, kWheat, 127, k.caption));
    }
    // The group's row has to come before its knobs, since a box is created before the windows
    // placed inside it.
    rows.push_back(group(kReverb));
    // Mod Depth is created before Mod Rate, the reverse of their order in kAssignments. The order
    // here is that of the windows, so it must not be aligned with that list.
    for (const KnobRow& k : {KnobRow{24709, "Time"},
                             {24710, "Bass"},
                             {24711, "Pre-Delay"},
                             {24712, "Diffusion"},
                             {24713, "Mod Depth"},
                             {24714, "Mod Rate"}}) {
        append(rows, knobBlock(k.id, kReverb, kWheat, 127, k.caption));
    }
    return rows;
}

Rows engineering() {
    ExpectedWindow box = group(kSecret);
    // The red title is set before `box` goes into the list below, because the list stores a copy.
    // A colour set afterwards would never reach the table.
    box.foreground = wxColour(255, 0, 0);
    Rows rows = {box, springText(kSecret, "Fixed Spring Delay Lengths")};
    // Ids out of creation order: 26220, 26304, 26223, 26222. Built with the
    // text "0", they still stand at 22, 22, 31, 31 and 27.
    const struct {
        // The upper limit belongs to the short or long kind, 54.9 or 73.1, while the lower limit
        // of 5 is common to all four and is passed in the loop.
        const char* label;
        int id;
        const char* name;
        double maximum;
        double initial;
    } delays[] = {
        {"Short Right", 26220, "m_spring_delay_sr", 54.9, 22},
        {"Short Left", 26304, "m_spring_delay_sl", 54.9, 22},
        {"Long Right", 26223, "m_spring_delay_lr", 73.1, 31},
        {"Long Left", 26222, "m_spring_delay_ll", 73.1, 31},
    };
    // Each delay yields three windows in a row: its label, the spin control and the unit. The four
    // delays make twelve rows.
    for (const auto& d : delays) {
        append(rows, {springText(kSecret, d.label), springSpin(d.id, d.name, kSecret, 5, d.maximum, d.initial),
                      springText(kSecret, "ms")});
    }
    // Crosstalk carries its unit in the label, so no unit text follows the spin control as it does
    // for the delays.
    append(rows,
           {springText(kSecret, "Crosstalk (degrees)"), springSpin(26286, "m_spring_crosstalk", kSecret, 0, 90, 27),
            toggle(24746, "check", kSecret, "Dispersion Enable")});
    // The wrapped shelf captions are checked apart.
    for (const int id : {24739, 24740}) {
        // The caption's text is passed empty because the place where it wraps depends on the font.
        // Its parent and tip are still compared here.
        append(rows, {springKnob(id, kSecret, kOrange, 127), springText(kSecret, "", "127")});
    }
    ExpectedWindow read;
    read.id = 24743;
    read.className = "wxtyButton";
    read.name = "button";
    read.parent = kSecret;
    read.label = "Read Special Params!";
    rows.push_back(read);
    return rows;
}

Rows tremoloAndTap() {
    Rows rows = {
        group(kTremolo),
        springText(kTremolo, "Tremolo Type"),
        springChoice(24735, kTremolo, {"Opto", "Harmonic", "Bias"}, "Opto"),
        springText(kTremolo, "Tremolo Assign"),
        springChoice(24736, kTremolo, {"Dry Signal", "Wet/Dry Mix"}, "Dry Signal"),
    };
    // Built at 127, started from the text "0": the knobs stand at 0 with the
    // tip "0" while their captions keep the tip "127".
    append(rows, knobBlock(24734, kTremolo, kWheat, 0, "Depth"));
    // Written out field by field because this switch is a plain wxCheckBox, whereas the choices,
    // spin controls and button around it are the toolkit wrapper classes.
    ExpectedWindow startOff;
    startOff.id = 24747;
    startOff.className = "wxCheckBox";
    startOff.name = "check";
    startOff.parent = kTremolo;
    startOff.label = "Start Off";
    // 0 stands for unchecked.
    startOff.value = 0;
    rows.push_back(startOff);
    // Rate (24738) is created before Stereo Offset (24737), so sorting these by id would break the
    // order. The line breaks in two of the captions are part of the label text and are compared as
    // such, unlike the wrapped shelf captions.
    for (const KnobRow& k : {KnobRow{24738, "Rate"}, {24737, "Stereo\nOffset"}, {24748, "Engage\nBoost"}}) {
        append(rows, knobBlock(k.id, kTremolo, kWheat, 0, k.caption));
    }
    append(rows, {
                     group(kTap),
                     springText(kTap, "Beat Division"),
                     springChoice(24744, kTap, {"Quarter", "Eighth", "Dotted Eighth", "Triplet", "Sixteenth"}, ""),
                     springText(kTap, "Assign"),
                     springChoice(24745, kTap, {"Tremolo", "Modulation", "Both"}, ""),
                 });
    return rows;
}

Rows assignRow() {
    Rows rows;
    const struct {
        const char* caption;
        int normalId;
        const char* normal;
        int alternateId;
        const char* alternate;
    } groups[] = {
        {"Dwell Knob Assign", 24707, "Dwell (Drive)", 24708, "Tremolo Depth"},
        {"Tone Knob Assign", 24741, "Tone (Treble)", 24742, "Tremolo Rate"},
    };
    // Both choices of a group get the same list and differ in id and selection. The Dwell group,
    // for example, starts at "Dwell (Drive)" for normal and "Tremolo Depth" for alternate. Each
    // group adds five rows.
    for (const auto& g : groups) {
        append(rows, {group(g.caption), springText(g.caption, "Normal"),
                      springChoice(g.normalId, g.caption, kAssignments, g.normal), springText(g.caption, "Alternate"),
                      springChoice(g.alternateId, g.caption, kAssignments, g.alternate)});
    }
    // These two groups have no label inside; the caption of the box is the only text that names
    // the choice.
    append(rows, {
                     group("Input Low Cut Filter"),
                     springChoice(24716, "Input Low Cut Filter",
                                  {"OFF", "100 Hz", "125 Hz", "150 Hz", "200 Hz", "250 Hz", "300 Hz", "Engine Default"},
                                  "OFF"),
                     group("ON/OFF State"),
                     springChoice(24718, "ON/OFF State", {"OFF", "ON"}, "ON"),
                 });
    return rows;
}

Rows external() {
    Rows rows = {
        group(kExternal, 24719),
        toggle(24720, "check", kExternal, "Enable External Control"),
        toggle(24721, "m_ext_midi_clock", kExternal, "Sync to MIDI Clock"),
        springText(kExternal, "Control Source"),
        springChoice(24722, kExternal, {"Control Input X", "Control Input Y", "Hub Expression Input"},
                     "Control Input X"),
        springText(kExternal, "Control Destination"),
        springChoice(24723, kExternal, {"Reverb Send (default)", "Mapped To Knobs"}, "Reverb Send (default)"),
        // The hub input's defaults, although the source shows input X.
        springText(kExternal, "Control Range"),
        springSpin(24724, "wxSpinCtrlDouble", kExternal, 0, 1023, 1023),
        springText(kExternal, "Control Minimum"),
        springSpin(24725, "wxSpinCtrlDouble", kExternal, 0, 1023, 0),
        springText(kExternal, "Min Value"),
        springText(kExternal, "Max Value"),
    };
    const struct {
        const char* label;
        // Only the minimum knob's id is kept, as the maximum knob has the next one: Mix uses 24726
        // and 24727, Tone 24732 and 24733.
        int minId;
    } columns[] = {{"Mix", 24726}, {"Level", 24728}, {"Dwell", 24730}, {"Tone", 24732}};
    for (const auto& column : columns) {
        // No name is set on this row, so the table makes no statement about the window's name.
        // Size and both colours are given because a status label is drawn with its own.
        ExpectedWindow label;
        label.id = wxID_STATIC;
        label.className = "wxtyStatusLabel";
        label.parent = kExternal;
        label.label = column.label;
        label.size = wxSize(65, 20);
        label.foreground = kWhite;
        label.background = kGrey;
        // The order label, minimum, maximum is also relied on by
        // KeptPointersAreTheWindowsOfTheirIds, which expects the minimum knob to be the label's
        // next sibling.
        append(rows, {label, springKnob(column.minId, kExternal, kWhite, 127, {60, 60}),
                      springKnob(column.minId + 1, kExternal, kWhite, 127, {60, 60})});
    }
    return rows;
}

// Every window under the scrolled window, in creation order.
Rows springPanel() {
    Rows rows;
    // The sections must stay in the order in which the panel creates them. They give 28, 22, 19,
    // 14 and 25 rows, 108 in all, and that sum is what the window count is compared with.
    for (const Rows& section : {engineToReverb(), engineering(), tremoloAndTap(), assignRow(), external()}) {
        append(rows, section);
    }
    return rows;
}

// Counts descendants at any depth but not `root` itself. The recursion is needed because controls
// sit inside their group's box: a root with two boxes, one of them holding three controls, gives
// (1 + 0) + (1 + 3) = 5.
std::size_t windowsUnder(const wxWindow& root) {
    std::size_t count = 0;
    for (const wxWindow* child : root.GetChildren()) {
        count += 1 + windowsUnder(*child);
    }
    return count;
}

// The content sizer's item that holds the group of `box`.
const wxSizerItem* groupItem(const wxSizer& content, const wxStaticBox* box) {
    // Looks at the direct items only, so a group nested in a row's sizer is not found. Items
    // holding a window or a spacer have a null sizer; the cast then yields null and the item is
    // passed over. The caller has to check for a null result.
    for (const wxSizerItem* item : content.GetChildren()) {
        if (const auto* sizer = dynamic_cast<const wxStaticBoxSizer*>(item->GetSizer());
            sizer != nullptr && sizer->GetStaticBox() == box) {
            return item;
        }
    }
    return nullptr;
}

class SpringLayoutTest : public orvel::test::EditorFrameFixture<TY24X_Spring_Editor> {
protected:
    const SpringControls& openOffline() {
        // No device is passed, so the values on the panel come from construction alone. The flush
        // afterwards lets pending events run before anything is compared.
        open(nullptr);
        orvel::test::flushToolkitEvents();
        // The reference points into the current editor and is dead once its frame is destroyed. A
        // test that opens a second editor has to call this again.
        return editor->Controls();
    }
};

TEST_F(SpringLayoutTest, PanelBeforeAnyReadIsTheTablesAndNothingElse) {
    const SpringControls& c = openOffline();
    // An ASSERT, because the pointer is dereferenced right below and throughout the test.
    ASSERT_NE(c.scrolledWindow, nullptr);
    EXPECT_EQ(c.scrolledWindow->GetId(), 24701);
    EXPECT_EQ(c.scrolledWindow->GetParent(), editor);

    const Rows table = springPanel();
    const auto mismatches = checkLayout(*c.scrolledWindow, table);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
    // The table skips nothing: no window the tables leave out, so no other
    // window was renamed or added.
    EXPECT_EQ(windowsUnder(*c.scrolledWindow), table.size()) << orvel::test::dumpLayout(*c.scrolledWindow);

    // The shelf captions wrap at 60 pixels; the other captions keep their text.
    for (const wxtyColorKnob* shelf : {c.wet_bass_shelf, c.wet_treble_shelf}) {
        // The caption is created directly after its knob, which makes it the next sibling. The
        // shared static id would not identify it.
        const wxString caption = shelf->GetNextSibling()->GetLabel();
        // First the caption must have wrapped at all; then the breaks are turned back into spaces
        // and the full text is compared. "Wet Bass\nShelf Level" and "Wet Bass Shelf\nLevel" both
        // pass, so the result does not hang on the font.
        EXPECT_TRUE(caption.Contains("\n")) << caption;
        wxString unwrapped = caption;
        unwrapped.Replace("\n", " ");
        EXPECT_EQ(unwrapped, shelf == c.wet_bass_shelf ? "Wet Bass Shelf Level" : "Wet Treble Shelf Level");
    }
}

// The editor reaches its controls only through these pointers.
TEST_F(SpringLayoutTest, KeptPointersAreTheWindowsOfTheirIds) {
    const SpringControls& c = openOffline();
    const std::pair<const wxWindow*, int> byId[] = {
        {c.engine, 24702},
        {c.io_routing_option, 24717},
        {c.spring_size, 24715},
        {c.mix, 24703},
        {c.level, 24704},
        {c.dwell, 24705},
        {c.tone, 24706},
        {c.time, 24709},
        {c.bass, 24710},
        {c.pre_delay, 24711},
        {c.diffusion, 24712},
        {c.mod_depth, 24713},
        {c.mod_rate, 24714},
        {c.spring_delay_sr, 26220},
        {c.spring_delay_sl, 26304},
        {c.spring_delay_lr, 26223},
        {c.spring_delay_ll, 26222},
        {c.spring_crosstalk, 26286},
        {c.dispersion_enable, 24746},
        {c.wet_bass_shelf, 24739},
        {c.wet_treble_shelf, 24740},
        {c.readSpecialParams, 24743},
        {c.tremolo_type, 24735},
        {c.tremolo_assign, 24736},
        {c.tremolo_depth, 24734},
        {c.tremolo_rate, 24738},
        {c.tremolo_offset, 24737},
        {c.tremolo_boost, 24748},
        {c.tremolo_start, 24747},
        {c.beat_division, 24744},
        {c.tap_assign, 24745},
        {c.dwell_assign, 24707},
        {c.dwell_alt_assign, 24708},
        {c.tone_assign, 24741},
        {c.tone_alt_assign, 24742},
        {c.input_low_cut, 24716},
        {c.engaged, 24718},
        {c.extControlBox, 24719},
        {c.ext_control_enable, 24720},
        {c.ext_midi_clock, 24721},
        {c.ext_control_source, 24722},
        {c.ext_control_destination, 24723},
        {c.control_range, 24724},
        {c.control_min, 24725},
    };
    for (const auto& [window, id] : byId) {
        // A null pointer ends the test here, before the next line would dereference it; the id in
        // the message tells which member was not set.
        ASSERT_NE(window, nullptr) << id;
        EXPECT_EQ(window->GetId(), id);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(c.extMin[i], nullptr);
        ASSERT_NE(c.extMax[i], nullptr);
        ASSERT_NE(c.extLabels[i], nullptr);
        // Ids go up in steps of two per column: index 0 expects 24726 and 24727, index 3 expects
        // 24732 and 24733. The cast keeps the sum an int, the type of a window id.
        EXPECT_EQ(c.extMin[i]->GetId(), 24726 + 2 * static_cast<int>(i));
        EXPECT_EQ(c.extMax[i]->GetId(), 24727 + 2 * static_cast<int>(i));
        // Each column label sits right above its own minimum knob.
        EXPECT_EQ(c.extLabels[i]->GetNextSibling(), c.extMin[i]);
    }
    EXPECT_EQ(c.extControlSizer->GetStaticBox(), c.extControlBox);

    const std::pair<const wxStaticBox*, const char*> boxes[] = {
        {c.engineBox, "Spring Reverb Engine"},
        {c.ioRoutingBox, "I/O Routing Option"},
        {c.basicBox, "Basic Controls"},
        {c.reverbBox, "Reverb Controls"},
        {c.specialParamsBox, "Super Secret non-Orvel Params!"},
        {c.tremoloBox, "Tremolo Controls"},
        {c.tapTempoBox, "Tap Tempo"},
        {c.dwellAssignBox, "Dwell Knob Assign"},
        {c.toneAssignBox, "Tone Knob Assign"},
        {c.inputLowCutBox, "Input Low Cut Filter"},
        {c.engagedBox, "ON/OFF State"},
        {c.extControlBox, "External Control"},
    };
    // Most boxes are known by caption rather than by id, so the caption shows whether each pointer
    // was stored in the right member.
    for (const auto& [box, caption] : boxes) {
        ASSERT_NE(box, nullptr) << caption;
        EXPECT_EQ(box->GetLabel(), caption);
    }
}

TEST_F(SpringLayoutTest, EngineeringGroupStaysHiddenAndTakesNoRoom) {
    const SpringControls& c = openOffline();
    EXPECT_FALSE(c.specialParamsBox->IsShown());
    const wxWindow* const engineering[] = {c.spring_delay_sr, c.spring_crosstalk, c.dispersion_enable, c.wet_bass_shelf,
                                           c.readSpecialParams};
    // A child of a hidden box can still have its own shown flag set. IsShownOnScreen also takes
    // the ancestors into account, which is what decides whether the user sees the control.
    for (const wxWindow* control : engineering) {
        EXPECT_FALSE(control->IsShownOnScreen()) << control->GetId();
    }
    // Hiding the box is not the whole condition: the sizer leaves out an item only when the item
    // itself counts as hidden, and otherwise a gap would remain in the column.
    const wxSizerItem* item = groupItem(*c.scrolledWindow->GetSizer(), c.specialParamsBox);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsShown());
    // The reverb group and the tremolo row are both placed without border, so
    // with nothing between them the tremolo group starts where reverb ends.
    const wxRect reverb = c.reverbBox->GetRect();
    // GetBottom is the last row of pixels inside the rectangle, hence the 1. A reverb box at y 300
    // with height 100 has its bottom at 399, and the tremolo box must start at 400.
    EXPECT_EQ(c.tremoloBox->GetPosition().y, reverb.GetBottom() + 1);
}

TEST_F(SpringLayoutTest, SevenTitlesTakeTheEditorsFontAtTwelvePoints) {
    const SpringControls& c = openOffline();
    const int ownSize = editor->GetFont().GetPointSize();
    // If the editor's own font were 12 points, titles with and without the larger font would look
    // alike and the comparison below would prove nothing.
    ASSERT_NE(ownSize, 12) << "the check needs a panel font other than 12 points";
    const std::pair<const wxStaticBox*, int> boxes[] = {
        {c.engineBox, 12},
        {c.ioRoutingBox, 12},
        {c.basicBox, 12},
        {c.reverbBox, 12},
        {c.tremoloBox, 12},
        {c.tapTempoBox, 12},
        {c.extControlBox, 12},
        {c.specialParamsBox, ownSize},
        {c.dwellAssignBox, ownSize},
        {c.toneAssignBox, ownSize},
        {c.inputLowCutBox, ownSize},
        {c.engagedBox, ownSize},
    };
    // Boxes listed with `ownSize` guard the other direction: the title font must not spread to
    // groups that are meant to keep the panel's.
    for (const auto& [box, points] : boxes) {
        EXPECT_EQ(box->GetFont().GetPointSize(), points) << box->GetLabel();
    }
}

TEST_F(SpringLayoutTest, SpinControlsStepAndTakeEnterAsTheirKindSays) {
    const SpringControls& c = openOffline();
    struct Case {
        const wxtySpinCtrlDouble* spin;
        double increment;
        unsigned digits;
        bool wantsChars;
        int width;  // -1: the toolkit's
    };
    // Two kinds appear here. The delays and the crosstalk move by tenths and show one decimal; the
    // two external control values are whole numbers and additionally ask for wxWANTS_CHARS.
    const Case cases[] = {
        {c.spring_delay_sr, 0.1, 1, false, 70},  {c.spring_delay_sl, 0.1, 1, false, 70},
        {c.spring_delay_lr, 0.1, 1, false, 70},  {c.spring_delay_ll, 0.1, 1, false, 70},
        {c.spring_crosstalk, 0.1, 1, false, 70}, {c.control_range, 1, 0, true, -1},
        {c.control_min, 1, 0, true, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.spin->GetName().utf8_string());
        EXPECT_DOUBLE_EQ(k.spin->GetIncrement(), k.increment);
        EXPECT_EQ(k.spin->GetDigits(), k.digits);
        EXPECT_TRUE(k.spin->HasFlag(wxSP_ARROW_KEYS));
        // Without this flag a text control does not report the Enter key as an event of its own.
        EXPECT_TRUE(k.spin->HasFlag(wxTE_PROCESS_ENTER));
        // Compared in both directions, so the flag must also be absent from the delay and
        // crosstalk controls.
        EXPECT_EQ(k.spin->HasFlag(wxWANTS_CHARS), k.wantsChars);
        // A width of -1 skips the check, since the size picked by the toolkit varies with platform
        // and font.
        if (k.width > 0) {
            EXPECT_EQ(k.spin->GetSize().x, k.width);
        }
    }
}

TEST_F(SpringLayoutTest, SizedChoicesAndRowLabelsKeepTheirWidths) {
    const SpringControls& c = openOffline();
    // Heights are left out because they follow the font. The last four entries reach a label
    // through the control behind it, so they hold only while each label is created immediately
    // before its control.
    const std::pair<const wxWindow*, int> widths[] = {
        {c.engine, 120},
        {c.beat_division, 120},
        {c.tap_assign, 120},
        {c.ext_control_source, 200},
        {c.ext_control_destination, 200},
        // The external rows' labels stand in front of their controls.
        {c.ext_control_source->GetPrevSibling(), 120},
        {c.ext_control_destination->GetPrevSibling(), 120},
        {c.control_range->GetPrevSibling(), 120},
        {c.control_min->GetPrevSibling(), 120},
    };
    for (const auto& [window, width] : widths) {
        // The label is printed along with the id because the static texts share one id and could
        // not be told apart in a failure message.
        EXPECT_EQ(window->GetSize().x, width) << window->GetId() << " " << window->GetLabel();
    }
}

TEST_F(SpringLayoutTest, EveryConstructionWritesTheMinimumSizeLineOnce) {
    // Events left over from before are handled first, so that nothing they write ends up in the
    // capture.
    orvel::test::flushToolkitEvents();
    orvel::trace_lines::Capture capture;
    for (int editors = 1; editors <= 2; ++editors) {
        // The second pass removes the first editor before opening another. Destroy may delete a
        // top-level window only later, so the pointer is cleared at once and not used again.
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
        }
        const SpringControls& c = openOffline();
        EXPECT_EQ(c.scrolledWindow->GetMinSize(), wxSize(500, 890));
        // The capture spans both passes and its text accumulates: one line after the first editor,
        // two after the second. Comparing the whole text catches a missing line, a doubled one,
        // and any output from taking the first editor down.
        std::string expected;
        for (int i = 0; i < editors; ++i) {
            expected += "500, 890\n";
        }
        EXPECT_EQ(capture.text(), expected);
    }
}

}  // namespace
